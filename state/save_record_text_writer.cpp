/*
 * Turns a player record into indented JSON text by appending straight to one string. A TextWriter
 * serves as the visitor of VisitSaveRecordFields, and overload resolution picks how each field
 * type is printed. Its state is the nesting depth and whether the next entry is the first at its
 * level, which together decide the comma, line break and indent. Objects must be opened and closed
 * in pairs, and a key must be followed by exactly one value. Write returns a new string, while
 * WriteEnvelope refills the caller's buffer with the record nested one level deeper.
 */
#include "state/save_record_text_writer.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/json.h"
#include "platform/json_string.h"
#include "platform/utf8.h"
#include "state/save_record_fields.h"
#include "state/save_record_float.h"

namespace {

using Json = platform::Json;

constexpr int kTextIndent = 4;
// Room for a quoted key and the ": " after it.
constexpr size_t kMemberTextSize = 96;
// Room for the JSON library's text of any double.
constexpr size_t kDoubleTextSize = 64;
// About the text of a record of a player well into the game, and what a purchase line adds.
constexpr size_t kTextReserve = 12 * 1024;
constexpr size_t kTextReservePerLogLine = 128;

// Pretty text with four-space indents, as the JSON library writes it: "key": value, one member or
// element a line, "[]" for an empty list.
class TextWriter {
  public:
    // Keeps a reference and appends to whatever the string holds, so the string must outlive the
    // writer.
    explicit TextWriter(std::string& out) : out_(out) {}

    // A char pointer passed as a value would land here, because pointer to bool beats the
    // conversion to string_view; pass text as std::string or std::string_view.
    void operator()(const char* key, bool value) { Member(key), Bool(value); }
    void operator()(const char* key, int32_t value) { Member(key), Integer(value); }
    void operator()(const char* key, uint64_t value) { Member(key), Integer(value); }
    // Widening 0.1f directly would print 0.10000000149011612; the detour through SaveRecordFloat
    // gives 0.1.
    void operator()(const char* key, float value) { Member(key), Double(SaveRecordFloat::Value(key, value)); }
    void operator()(const char* key, std::string_view value) { Member(key), String(value); }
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

    // A member's key; its value follows.
    void Key(const char* key) { Member(key); }
    // Adds no line break of its own, since the brace belongs on the line of its key or list
    // element.
    void BeginObject() {
        out_ += '{';
        ++depth_;
        first_ = true;
    }
    // The depth drops before the break so that the brace lines up with the line that opened the
    // object. Clearing first_ gives the next sibling its comma.
    void EndObject() {
        --depth_;
        NewLine();
        out_ += '}';
        first_ = false;
    }

  private:
    // A comma, a line break and the indent of the deepest level, cut to what is needed.
    static constexpr std::string_view kBreak =
        ",\n                                                                ";
    void NewLine() { Break(false); }
    // Starts the next member or element on its own line.
    void Next() {
        Break(!first_);
        first_ = false;
    }
    // At depth 2 the indent is 8: with a comma 10 characters are copied from the start of kBreak,
    // without one 9 are copied from its second character. The deepest lines written here, the
    // members of a Unit inside an envelope, sit at depth 4; deeper nesting must still fit kBreak.
    void Break(bool comma) {
        const size_t from = comma ? 0 : 1;
        const auto indent = static_cast<size_t>(depth_ * kTextIndent);
        assert(indent + 2 <= kBreak.size());
        out_.append(kBreak.data() + from, 2 - from + indent);
    }
    void Member(const char* key) {
        Next();
        char text[kMemberTextSize];
        const size_t length = std::strlen(key);
        // The 4 counts two quotes, the colon and the space, so keys up to 92 characters go through
        // the buffer in a single append. Longer ones give the same text in pieces. Keys are not
        // escaped.
        if (length + 4 > sizeof text) {
            out_.append("\"").append(key, length).append("\": ");
            return;
        }
        text[0] = '"';
        std::memcpy(text + 1, key, length);
        std::memcpy(text + 1 + length, "\": ", 3);
        out_.append(text, length + 4);
    }
    template <class Values>
    void Floats(const char* key, const Values& values) {
        Member(key), List(values, [this, key](float v) { Double(SaveRecordFloat::Value(key, v)); });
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
            // A nested object or list leaves first_ false when it closes, so the following Next
            // still writes a comma.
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
        // digits10 is 19 for uint64_t, so the buffer has 21 characters: enough for the 20 digits
        // of its maximum and for a negative int32_t.
        char text[std::numeric_limits<uint64_t>::digits10 + 2];
        out_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    }
    void Double(double value) {
        char text[kDoubleTextSize];
        // The library's own routine keeps the ".0" of whole numbers, which std::to_chars would
        // drop. It needs a finite value, which SaveRecordFloat::Value ensures.
        out_.append(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
    }
    // Plain printable ASCII goes as it is, UTF-8 text is escaped as the library escapes it, and bytes
    // that are not UTF-8 go through the library's own replacement.
    void String(std::string_view value) {
        static constexpr auto kPlain = [] {
            std::array<bool, 256> plain{};
            for (int byte = 0x20; byte < 0x80; ++byte)
                plain[static_cast<size_t>(byte)] = byte != '"' && byte != '\\';
            return plain;
        }();
        for (char c : value) {
            // Nothing has been appended yet when a special byte turns up, so the branches below
            // write the whole value and return. The unsigned cast keeps bytes above 0x7F from
            // becoming negative indexes.
            if (!kPlain[static_cast<unsigned char>(c)]) {
                if (platform::IsValidUtf8(value)) {
                    platform::AppendJsonString(out_, value);
                } else {
                    out_ += platform::DumpJson(Json(std::string(value)));
                }
                return;
            }
        }
        out_.append(1, '"').append(value).append(1, '"');
    }
    std::string& out_;
    int depth_ = 0;
    bool first_ = true;
};

// A record with 100 log entries reserves 12288 + 12800 = 25088 bytes. It is an estimate, and a
// longer text just grows the string.
size_t TextReserve(const PlayerSaveData& record) {
    return kTextReserve + kTextReservePerLogLine * record.Log.size();
}

void WriteRecord(TextWriter& writer, const PlayerSaveData& record) {
    writer.BeginObject();
    VisitSaveRecordFields(record, writer);
    writer.EndObject();
}

}  // namespace

std::string SaveRecordTextWriter::Write(const PlayerSaveData& record) {
    std::string text;
    text.reserve(TextReserve(record));
    TextWriter writer(text);
    WriteRecord(writer, record);
    return text;
}

// The views and the record must not refer to the contents of `out`, which is cleared before they
// are read.
void SaveRecordTextWriter::WriteEnvelope(std::string_view userId, std::string_view aesId,
                                         std::string_view saveTime, const PlayerSaveData& record,
                                         std::string& out) {
    out.clear();
    out.reserve(TextReserve(record));
    TextWriter writer(out);
    writer.BeginObject();
    writer("BlockUser", false);
    writer("UserID", userId);
    writer("AES_UserID", aesId);
    writer("SaveDateTime", saveTime);
    writer.Key("data");
    WriteRecord(writer, record);
    writer.EndObject();
}
