#include "state/player_save_json.h"

// Sections:
//   1. Floats: the shortest text that reads back as the same float.
//   2. The record as nlohmann JSON (the server envelope builds on it).
//   3. The record's text written directly, byte for byte what the JSON library writes.
//   4. The record's text read with RapidJSON, checked as the nlohmann reader checks it.

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/log.h"
#include "platform/json.h"
#include "state/json_field_reader.h"
#include "state/save_record_fields.h"

namespace {

using Json = PlayerSaveJson::Json;

constexpr int kTextIndent = 4;
constexpr size_t kFloatTextSize = 32;
// Room for the JSON library's text of any double.
constexpr size_t kDoubleTextSize = 64;
// About the text of a record of a player well into the game, and what a purchase line adds.
constexpr size_t kTextReserve = 12 * 1024;
constexpr size_t kTextReservePerLogLine = 128;

// ================================================================================================
// 1. Floats
// ================================================================================================

// The shortest text that reads back as the same float, as a double, so 0.1f is written "0.1". JSON
// has no infinity or NaN, and a record holding one could never be read back, so they are written as
// 0.
double FloatValue(const char* key, float value) {
    if (!std::isfinite(value)) {
        engine::Log::Error(std::string("save record field \"") + key + "\" is not a finite number; written as 0");
        return 0.0;
    }
    char text[kFloatTextSize];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// ================================================================================================
// 2. The record as nlohmann JSON
// ================================================================================================

Json UnitJson(const Unit& unit) {
    Json json = Json::object();
    json["isNegative"] = unit.isNegative;
    json["isZero"] = unit.isZero;
    json["UNITSTR"] = unit.UNITSTR;
    json["step"] = unit.step;
    return json;
}

// Appends each field in visiting order; the keys are distinct, so no lookup is needed.
struct FieldWriter {
    Json::object_t& out;

    void Put(const char* key, Json value) { out.emplace_back(key, std::move(value)); }

    template <class T>
    void operator()(const char* key, const T& value) {
        Put(key, Json(value));
    }
    void operator()(const char* key, float value) { Put(key, Json(FloatValue(key, value))); }
    template <size_t N>
    void operator()(const char* key, const std::array<float, N>& values) {
        WriteFloats(key, values);
    }
    void operator()(const char* key, const std::vector<float>& values) { WriteFloats(key, values); }
    template <class Floats>
    void WriteFloats(const char* key, const Floats& values) {
        Json array = Json::array();
        for (float value : values) array.push_back(FloatValue(key, value));
        Put(key, std::move(array));
    }
    void operator()(const char* key, const SettingData& settings) {
        Put(key, Json{{"isSFX", settings.isSFX}, {"isBGM", settings.isBGM}});
    }
    void operator()(const char* key, const std::vector<Unit>& units) {
        Json array = Json::array();
        for (const Unit& unit : units) array.push_back(UnitJson(unit));
        Put(key, std::move(array));
    }
};

// Reads every field through a field reader (nlohmann's or the text reader below, same interface).
template <class In>
struct FieldReader {
    In& in;

    template <class T>
    void operator()(const char* key, T& value) {
        in.Read(key, value);
    }
    void operator()(const char* key, SettingData& settings) {
        in.ReadObject(key, [&settings](auto& inner) {
            inner.Read("isSFX", settings.isSFX);
            inner.Read("isBGM", settings.isBGM);
        });
    }
    void operator()(const char* key, std::vector<Unit>& units) {
        std::vector<Unit> read;
        const bool present = in.ReadObjects(key, [&read](auto& inner, size_t) {
            Unit& unit = read.emplace_back();
            inner.Read("isNegative", unit.isNegative);
            inner.Read("isZero", unit.isZero);
            inner.Read("UNITSTR", unit.UNITSTR);
            inner.Read("step", unit.step);
        });
        if (present) units = std::move(read);
    }
};

// Reads the record's fields and the money its text carries; the missing keys are logged.
template <class In>
platform::Result<PlayerSaveData> ReadRecord(In& reader) {
    PlayerSaveData record;
    if (reader.Ok()) VisitSaveRecordFields(record, FieldReader<In>{reader});
    if (!reader.Ok()) return platform::Fail(reader.Error());
    if (!reader.MissingKeys().empty()) {
        engine::Log::Warning("save record lacks " + reader.MissingKeysText() + "; new-record values kept");
    }
    if (!PlayerSaveJson::ParseDecimal(record.moneyStr, record.money)) {
        engine::Log::Error("save record field \"moneyStr\": \"" + record.moneyStr +
                           "\" is not a decimal integer; money is 0");
        record.money = 0;
    }
    return record;
}

// ================================================================================================
// 3. The record's text written directly
// ================================================================================================

// Pretty text with four-space indents, as the JSON library writes it: "key": value, one member or
// element a line, "[]" for an empty list.
class TextWriter {
  public:
    explicit TextWriter(std::string& out) : out_(out) {}

    void operator()(const char* key, bool value) { Member(key), Bool(value); }
    void operator()(const char* key, int32_t value) { Member(key), Integer(value); }
    void operator()(const char* key, uint64_t value) { Member(key), Integer(value); }
    void operator()(const char* key, float value) { Member(key), Double(FloatValue(key, value)); }
    void operator()(const char* key, const std::string& value) { Member(key), String(value); }
    void operator()(const char* key, const std::vector<std::string>& values) {
        Member(key), List(values, [this](const std::string& v) { String(v); });
    }
    void operator()(const char* key, const std::vector<int32_t>& values) {
        Member(key), List(values, [this](int32_t v) { Integer(v); });
    }
    void operator()(const char* key, const std::vector<bool>& values) {
        Member(key), List(values, [this](bool v) { Bool(v); });
    }
    void operator()(const char* key, const std::vector<float>& values) { Floats(key, values); }
    template <size_t N>
    void operator()(const char* key, const std::array<float, N>& values) {
        Floats(key, values);
    }
    void operator()(const char* key, const SettingData& settings) {
        Member(key);
        BeginObject();
        (*this)("isSFX", settings.isSFX);
        (*this)("isBGM", settings.isBGM);
        EndObject();
    }
    void operator()(const char* key, const std::vector<Unit>& units) {
        Member(key), List(units, [this](const Unit& unit) {
            BeginObject();
            (*this)("isNegative", unit.isNegative);
            (*this)("isZero", unit.isZero);
            (*this)("UNITSTR", unit.UNITSTR);
            (*this)("step", unit.step);
            EndObject();
        });
    }

    void BeginObject() {
        out_ += '{';
        ++depth_;
        first_ = true;
    }
    void EndObject() {
        --depth_;
        NewLine();
        out_ += '}';
        first_ = false;
    }

  private:
    void NewLine() {
        out_ += '\n';
        out_.append(static_cast<size_t>(depth_ * kTextIndent), ' ');
    }
    // Starts the next member or element on its own line.
    void Next() {
        if (!first_) out_ += ',';
        first_ = false;
        NewLine();
    }
    void Member(const char* key) {
        Next();
        out_ += '"';
        out_ += key;
        out_ += "\": ";
    }
    template <class Values>
    void Floats(const char* key, const Values& values) {
        Member(key), List(values, [this, key](float v) { Double(FloatValue(key, v)); });
    }
    template <class Values, class Write>
    void List(const Values& values, Write&& write) {
        if (values.empty()) {
            out_ += "[]";
            return;
        }
        out_ += '[';
        ++depth_;
        first_ = true;
        for (const auto& value : values) {
            Next();
            write(value);
        }
        --depth_;
        NewLine();
        out_ += ']';
        first_ = false;
    }
    void Bool(bool value) { out_ += value ? "true" : "false"; }
    template <class Int>
    void Integer(Int value) {
        char text[std::numeric_limits<uint64_t>::digits10 + 2];
        out_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    }
    void Double(double value) {
        char text[kDoubleTextSize];
        out_.append(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
    }
    // Plain printable ASCII goes as it is; anything that needs escaping or a look at its UTF-8 goes
    // through the library's own escaping.
    void String(const std::string& value) {
        for (char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
                out_ += platform::DumpJson(Json(value));
                return;
            }
        }
        out_ += '"';
        out_ += value;
        out_ += '"';
    }

    std::string& out_;
    int depth_ = 0;
    bool first_ = true;
};

// ================================================================================================
// 4. The record's text read with RapidJSON
// ================================================================================================

using Value = rapidjson::Value;

// The JSON library's name of the value's type, so errors read the same from both readers.
const char* TypeName(const Value& value) {
    switch (value.GetType()) {
        case rapidjson::kNullType:
            return "null";
        case rapidjson::kFalseType:
        case rapidjson::kTrueType:
            return "boolean";
        case rapidjson::kObjectType:
            return "object";
        case rapidjson::kArrayType:
            return "array";
        case rapidjson::kStringType:
            return "string";
        case rapidjson::kNumberType:
            return "number";
    }
    return "null";
}

std::string Found(const Value& value) {
    return std::string(", found ") + TypeName(value);
}

bool IsInteger(const Value& value) {
    return value.IsInt64() || value.IsUint64();
}

// The number as the JSON library writes it.
std::string NumberText(const Value& value) {
    if (value.IsUint64()) return std::to_string(value.GetUint64());
    if (value.IsInt64()) return std::to_string(value.GetInt64());
    char text[kDoubleTextSize];
    return std::string(text, nlohmann::detail::to_chars(text, text + sizeof text, value.GetDouble()));
}

bool ToBool(const Value& value, bool& out, std::string& problem) {
    if (!value.IsBool()) {
        problem = "expected true or false" + Found(value);
        return false;
    }
    out = value.GetBool();
    return true;
}

bool ToFlag(const Value& value, char& out, std::string& problem) {
    bool flag = false;
    if (!ToBool(value, flag, problem)) return false;
    out = flag ? 1 : 0;
    return true;
}

bool ToUInt64(const Value& value, uint64_t& out, std::string& problem) {
    if (value.IsUint64()) {
        out = value.GetUint64();
        return true;
    }
    problem = value.IsNumber() ? "number " + NumberText(value) + " is not an unsigned 64-bit integer"
                               : "expected an unsigned integer" + Found(value);
    return false;
}

bool ToFloat(const Value& value, float& out, std::string& problem) {
    if (!value.IsNumber()) {
        problem = "expected a number" + Found(value);
        return false;
    }
    const double number = value.GetDouble();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        problem = "number " + NumberText(value) + " is outside the single-precision range";
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// A text that was never set travels as null.
bool ToText(const Value& value, std::string& out, std::string& problem) {
    if (value.IsNull()) {
        out.clear();
    } else if (value.IsString()) {
        out.assign(value.GetString(), value.GetStringLength());
    } else {
        problem = "expected a text" + Found(value);
        return false;
    }
    return true;
}

bool ToInt32(const Value& value, int32_t& out, std::string& problem) {
    if (!IsInteger(value)) {
        problem = "expected an integer" + Found(value);
        return false;
    }
    if (!value.IsInt()) {
        problem = "integer " + NumberText(value) + " is outside the 32-bit range";
        return false;
    }
    out = value.GetInt();
    return true;
}

// The nlohmann field reader's rules and words over a RapidJSON object: the first bad field stops the
// reading with an error naming it, a missing key keeps the record's value and is listed.
class TextFieldReader {
  public:
    TextFieldReader(const Value& object, const std::string& context, std::string path = "")
        : object_(object), context_(context), path_(std::move(path)) {
        if (object_.IsObject()) return;
        error_ = context_ + (path_.empty() ? "" : " field \"" + path_.substr(0, path_.size() - 1) + "\"") +
                 ": expected a JSON object, found " + TypeName(object_);
    }

    void Read(const char* key, bool& out) { ReadScalar(key, out, &ToBool); }
    void Read(const char* key, int32_t& out) { ReadScalar(key, out, &ToInt32); }
    void Read(const char* key, uint64_t& out) { ReadScalar(key, out, &ToUInt64); }
    void Read(const char* key, float& out) { ReadScalar(key, out, &ToFloat); }
    void Read(const char* key, std::string& out) { ReadScalar(key, out, &ToText); }
    void Read(const char* key, std::vector<int32_t>& out) { ReadArray(key, out, &ToInt32); }
    void Read(const char* key, std::vector<float>& out) { ReadArray(key, out, &ToFloat); }
    void Read(const char* key, std::vector<std::string>& out) { ReadArray(key, out, &ToText); }
    void Read(const char* key, std::vector<bool>& out) {
        std::vector<char> flags;
        if (ReadArray(key, flags, &ToFlag)) out.assign(flags.begin(), flags.end());
    }
    template <size_t N>
    void Read(const char* key, std::array<float, N>& out) {
        std::vector<float> values;
        if (!ReadArray(key, values, &ToFloat)) return;
        if (values.size() != N) {
            Fail(key, "expected " + std::to_string(N) + " numbers, found " + std::to_string(values.size()));
            return;
        }
        std::copy(values.begin(), values.end(), out.begin());
    }

    template <class Read>
    void ReadObject(const char* key, Read&& read) {
        const Value* value = Member(key);
        if (value == nullptr) return;
        TextFieldReader inner(*value, context_, path_ + key + ".");
        if (inner.Ok()) read(inner);
        TakeResult(inner);
    }
    // True when the key was present and read (null counts as an empty array).
    template <class Read>
    bool ReadObjects(const char* key, Read&& read) {
        const Value* value = Member(key);
        if (value == nullptr) return false;
        if (value->IsNull()) return true;
        if (!value->IsArray()) {
            Fail(key, "expected an array" + Found(*value));
            return false;
        }
        for (rapidjson::SizeType i = 0; i < value->Size() && Ok(); ++i) {
            TextFieldReader inner((*value)[i], context_, path_ + key + "[" + std::to_string(i) + "].");
            if (inner.Ok()) read(inner, i);
            TakeResult(inner);
        }
        return Ok();
    }

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::vector<std::string>& MissingKeys() const { return missing_; }
    std::string MissingKeysText() const {
        std::string text;
        for (const std::string& key : missing_) text += (text.empty() ? "" : ", ") + key;
        return text;
    }

  private:
    template <class T>
    using Converter = bool (*)(const Value& value, T& out, std::string& problem);

    void Fail(std::string_view key, const std::string& problem) {
        if (error_.empty()) error_ = context_ + " field \"" + path_ + std::string(key) + "\": " + problem;
    }

    // The member to read, or null when the key is absent (listed) or reading has already failed.
    // Records are read in their order, so the next member is looked at first.
    const Value* Member(const char* key) {
        if (!Ok()) return nullptr;
        const auto begin = object_.MemberBegin();
        const auto count = static_cast<size_t>(object_.MemberEnd() - begin);
        const size_t keyLength = std::strlen(key);
        auto matches = [key, keyLength](const Value::Member& member) {
            return member.name.GetStringLength() == keyLength && std::memcmp(member.name.GetString(), key, keyLength) == 0;
        };
        if (next_ < count && matches(begin[static_cast<ptrdiff_t>(next_)])) {
            return &begin[static_cast<ptrdiff_t>(next_++)].value;
        }
        for (size_t i = 0; i < count; ++i) {
            if (!matches(begin[static_cast<ptrdiff_t>(i)])) continue;
            next_ = i + 1;
            return &begin[static_cast<ptrdiff_t>(i)].value;
        }
        missing_.push_back(path_ + key);
        return nullptr;
    }

    void TakeResult(const TextFieldReader& inner) {
        if (!inner.Ok()) error_ = inner.Error();
        missing_.insert(missing_.end(), inner.missing_.begin(), inner.missing_.end());
    }

    template <class T>
    void ReadScalar(const char* key, T& out, Converter<T> convert) {
        const Value* value = Member(key);
        std::string problem;
        if (value != nullptr && !convert(*value, out, problem)) Fail(key, problem);
    }

    // A list that was never made travels as null. One bad entry leaves the list as it was. True when
    // the key was present and read.
    template <class T>
    bool ReadArray(const char* key, std::vector<T>& out, Converter<T> convert) {
        const Value* value = Member(key);
        if (value == nullptr) return false;
        if (value->IsNull()) {
            out.clear();
            return true;
        }
        if (!value->IsArray()) {
            Fail(key, "expected an array" + Found(*value));
            return false;
        }
        std::vector<T> result(value->Size());
        std::string problem;
        for (rapidjson::SizeType i = 0; i < value->Size(); ++i) {
            if (!convert((*value)[i], result[i], problem)) {
                Fail(std::string(key) + "[" + std::to_string(i) + "]", problem);
                return false;
            }
        }
        out = std::move(result);
        return true;
    }

    const Value& object_;
    size_t next_ = 0;
    const std::string& context_;
    std::string path_;
    std::string error_;
    std::vector<std::string> missing_;
};

// Hands the parser's events to the document, refusing nesting deeper than the limit.
class DepthLimit {
  public:
    explicit DepthLimit(rapidjson::Document& document) : document_(document) {}
    bool tooDeep() const { return tooDeep_; }

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(int64_t i) { return document_.Int64(i); }
    bool Uint64(uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return document_.Key(text, length, copy); }
    bool StartObject() { return Enter() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return --depth_, document_.EndObject(members); }
    bool StartArray() { return Enter() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return --depth_, document_.EndArray(elements); }

  private:
    bool Enter() {
        tooDeep_ = ++depth_ > PlayerSaveJson::kMaxTextDepth;
        return !tooDeep_;
    }

    rapidjson::Document& document_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

bool IsAscii(std::string_view text) {
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= text.size(); i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & kHighBits) return false;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
}

// The whole text into the document: UTF-8 checked, doubles read exactly, no recursion however deep
// the text nests.
platform::Status ParseText(std::string_view text, rapidjson::Document& document) {
    if (text.size() > PlayerSaveJson::kMaxTextBytes) {
        return platform::Fail("save record: the text is " + std::to_string(text.size()) + " bytes, over the " +
                              std::to_string(PlayerSaveJson::kMaxTextBytes) + " a record may have");
    }
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;
    rapidjson::Reader reader;
    rapidjson::MemoryStream bytes(text.data(), text.size());
    bool tooDeep = false;
    auto parse = [&](rapidjson::Document& into) {
        DepthLimit limit(into);
        // Checking UTF-8 costs a fifth of the parse; a text of plain ASCII (most records) needs none.
        const bool parsed = IsAscii(text) ? !reader.Parse<kFlags>(bytes, limit).IsError()
                                          : !reader.Parse<kFlags | rapidjson::kParseValidateEncodingFlag>(bytes, limit).IsError();
        tooDeep = limit.tooDeep();
        return parsed;
    };
    document.Populate(parse);
    const size_t at = reader.GetErrorOffset();
    if (tooDeep) {
        return platform::Fail("save record: JSON nested deeper than " +
                              std::to_string(PlayerSaveJson::kMaxTextDepth) + " levels at byte " + std::to_string(at));
    }
    if (reader.HasParseError()) {
        return platform::Fail("save record: JSON parse error at byte " + std::to_string(at) + ": " +
                              rapidjson::GetParseError_En(reader.GetParseErrorCode()));
    }
    return {};
}

}  // namespace

Json PlayerSaveJson::ToJson(const PlayerSaveData& record) {
    Json json = Json::object();
    auto& members = json.get_ref<Json::object_t&>();
    members.reserve(kSaveRecordFieldCount);
    VisitSaveRecordFields(record, FieldWriter{members});
    return json;
}

std::string PlayerSaveJson::ToText(const PlayerSaveData& record) {
    std::string text;
    text.reserve(kTextReserve + kTextReservePerLogLine * record.Log.size());
    TextWriter writer(text);
    writer.BeginObject();
    VisitSaveRecordFields(record, writer);
    writer.EndObject();
    return text;
}

platform::Result<PlayerSaveData> PlayerSaveJson::FromJson(const Json& json) {
    JsonFieldReader reader(json, "save record");
    return ReadRecord(reader);
}

platform::Result<PlayerSaveData> PlayerSaveJson::FromText(std::string_view text) {
    rapidjson::Document document;
    if (auto parsed = ParseText(text, document); !parsed) return platform::Fail(parsed.Error());
    const std::string context = "save record";
    TextFieldReader reader(document, context);
    return ReadRecord(reader);
}

bool PlayerSaveJson::ParseDecimal(std::string_view text, mpz_class& out) {
    const size_t digitsFrom = (!text.empty() && text.front() == '-') ? 1 : 0;
    if (text.size() == digitsFrom) return false;
    for (size_t i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return out.set_str(std::string(text), 10) == 0;
}
