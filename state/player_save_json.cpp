/*
 * Converts the player record to JSON and back. VisitSaveRecordFields hands each field with its key
 * to a visitor, and the field's type picks the overload: FieldWriter appends to the object,
 * FieldReader fills the record. A field type that needs its own form therefore needs an overload
 * in both. FromJson and FromText differ only in their parser and meet in ReadRecord; ToText goes
 * through SaveRecordTextWriter instead, so a change of form has to be made there as well.
 */
#include "state/player_save_json.h"

#include "engine/log.h"
#include "platform/json_reader.h"
#include "platform/json_text.h"
#include "state/save_record_fields.h"
#include "state/save_record_float.h"
#include "state/save_record_text_writer.h"

namespace {

using Json = PlayerSaveJson::Json;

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
    // Floats, alone or in lists, go through SaveRecordFloat with their key. Without these
    // overloads the general template would take them and skip that step.
    void operator()(const char* key, float value) { Put(key, Json(SaveRecordFloat::Value(key, value))); }
    template <size_t N>
    void operator()(const char* key, const std::array<float, N>& values) {
        WriteFloats(key, values);
    }
    void operator()(const char* key, const std::vector<float>& values) { WriteFloats(key, values); }
    template <class Floats>
    void WriteFloats(const char* key, const Floats& values) {
        Json array = Json::array();
        for (float value : values) array.push_back(SaveRecordFloat::Value(key, value));
        Put(key, std::move(array));
    }
    void operator()(const char* key, const SettingData& settings) {
        // A braced list of key and value pairs becomes a JSON object, not an array.
        Put(key, Json{{"isSFX", settings.isSFX}, {"isBGM", settings.isBGM}});
    }
    void operator()(const char* key, const std::vector<Unit>& units) {
        Json array = Json::array();
        for (const Unit& unit : units) array.push_back(UnitJson(unit));
        Put(key, std::move(array));
    }
};

// Reads every field through a JSON reader, over either document.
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
        // Filled apart from the record, so a missing key leaves the list it already has.
        std::vector<Unit> read;
        const bool present = in.ReadObjects(key, [&read](auto& inner, size_t) {
            // This reference holds only until the next element is added, which may move the list's
            // storage.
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
    // The reader can have failed already, for instance when the document is not an object.
    if (reader.Ok()) VisitSaveRecordFields(record, FieldReader<In>{reader});
    // Errors are returned before the missing keys are looked at, so a refused record logs no
    // warning about them.
    if (!reader.Ok()) return platform::Fail(reader.Error());
    if (!reader.MissingKeys().empty()) {
        engine::Log::Warning("save record lacks " + reader.MissingKeysText() + "; new-record values kept");
    }
    // A bad money text costs only the money: the rest of the record is still returned.
    if (!PlayerSaveJson::ParseDecimal(record.moneyStr, record.money)) {
        engine::Log::Error("save record field \"moneyStr\": \"" + record.moneyStr +
                           "\" is not a decimal integer; money is 0");
        record.money = 0;
    }
    return record;
}

}  // namespace

Json PlayerSaveJson::ToJson(const PlayerSaveData& record) {
    Json json = Json::object();
    // The object's own member list, so that FieldWriter can append to it directly and the space is
    // reserved once.
    auto& members = json.get_ref<Json::object_t&>();
    members.reserve(kSaveRecordFieldCount);
    VisitSaveRecordFields(record, FieldWriter{members});
    return json;
}

std::string PlayerSaveJson::ToText(const PlayerSaveData& record) {
    return SaveRecordTextWriter::Write(record);
}

platform::Result<PlayerSaveData> PlayerSaveJson::FromJson(const Json& json) {
    platform::JsonReader reader(json, "save record");
    return ReadRecord(reader);
}

platform::Result<PlayerSaveData> PlayerSaveJson::FromText(std::string_view text) {
    const std::string context = "save record";
    platform::JsonText parsed;
    if (auto status = platform::ParseJsonText(text, context, parsed); !status) {
        return platform::Fail(status.Error());
    }
    // The reader works on parsed.document, so `parsed` has to outlive it. Sharing `context` makes
    // parse errors and field errors name the same source.
    platform::JsonTextReader reader(parsed.document, context);
    return ReadRecord(reader);
}

bool PlayerSaveJson::ParseDecimal(std::string_view text, mpz_class& out) {
    const size_t digitsFrom = (!text.empty() && text.front() == '-') ? 1 : 0;
    // Refuses both the empty text and a lone "-": there digitsFrom is 1 and so is the size.
    if (text.size() == digitsFrom) return false;
    // GMP skips white space inside a number, so "1 2" would be read as 12 without this check. "+5"
    // is refused here too, while "-12" is checked from its second character.
    for (size_t i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    // The view need not end in a NUL, hence the copy. set_str returns 0 on success.
    return out.set_str(std::string(text), 10) == 0;
}
