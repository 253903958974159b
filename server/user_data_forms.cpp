/*
 * Builds the JSON texts that describe the player to the server and reads a save envelope back. The
 * two save writers work on the live record itself: they bring some of its fields up to date, then
 * pass it to WriteEnvelope, so those changes stay in the record after the text is made. The
 * mailbox and attendance texts only read the player's ids from that record. ParseSaveJson goes the
 * other way and returns a separate record, leaving the live one alone.
 */
#include "server/user_data_forms.h"

#include <cstring>

#include "engine/log.h"
#include "platform/json.h"
#include "platform/json_reader.h"
#include "server/net_const.h"
#include "server/server_time.h"
#include "state/dungeon_table.h"
#include "state/player_data.h"
#include "state/player_save_json.h"
#include "state/save_record_text_writer.h"

namespace {

constexpr int kIndent = 4;

using platform::Json;

// The envelope stamped with the server clock's time.
void WriteEnvelope(const PlayerSaveData& record, std::string& out) {
    // The characters need a named local, because the string_view below points into it and must
    // stay valid until the envelope is written.
    const auto time = ServerTime::Required().ServerTime_Offest.ToInvariantChars();
    SaveRecordTextWriter::WriteEnvelope(record.UserID, record.UserAESID,
                                        std::string_view(time.data(), time.size()), record, out);
}

// The decimal text of `value` in `out`, whose buffer is kept: what mpz_class::get_str gives.
void WriteDecimal(const mpz_class& value, std::string& out) {
    // Room for the digits, a sign and the terminating NUL.
    out.resize(mpz_sizeinbase(value.get_mpz_t(), 10) + 2);
    // mpz_sizeinbase leaves out the sign and, in base 10, may be one digit too high, so the real
    // length is only known from the NUL that mpz_get_str writes. For -125 the buffer has at least
    // 5 chars, "-125" and its NUL fill 5, and the text is cut to 4.
    mpz_get_str(out.data(), 10, value.get_mpz_t());
    out.resize(std::strlen(out.data()));
}

}  // namespace

std::string UserDataForms::SaveTimeText() {
    return ServerTime::Required().OffsetTimeText();
}

std::string UserDataForms::CurrentSaveJson() {
    std::string text;
    WriteCurrentSave(text);
    return text;
}

std::string UserDataForms::FirstSaveJson() {
    std::string text;
    WriteFirstSave(text);
    return text;
}

void UserDataForms::WriteCurrentSave(std::string& out) {
    PlayerSaveData& record = PlayerData::Record();
    // This has to come before the envelope is written, or the text would carry the moneyStr of an
    // earlier save.
    WriteDecimal(record.money, record.moneyStr);
    WriteEnvelope(record, out);
}

void UserDataForms::WriteFirstSave(std::string& out) {
    PlayerSaveData& record = PlayerData::Record();
    const size_t rows = DungeonTable::Required().table.size();
    // Both lists are replaced as a whole and sized to the dungeon table, one entry per row,
    // whatever they held before.
    record.dr_freeEntrance_dungeon.assign(rows, true);
    record.dungeon_CheckList.assign(rows, 0);
    record.dr_dailyGift = true;
    record.dr_dailyVideoCount = NetConst::DailyVideoCount;
    record.dr_dailyRebirthCount = record.one_comandepackage ? NetConst::RebirtCountCommandPackPurchaseFalse
                                                            : NetConst::RebirtCountCommandPackPurchaseTrue;
    record.dr_dailyVideoLastWatchTime = NetConst::TimeTextReady;
    record.DailyReset_DateTime = SaveTimeText();
    engine::Log::Info("데일리 변수 초기화");
    WriteEnvelope(record, out);
}

platform::Result<UserSaveRecord> UserDataForms::ParseSaveJson(std::string_view text) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail("save envelope: " + json.Error());
    UserSaveRecord envelope;
    Json data;
    platform::JsonReader reader(json.Value(), "save envelope");
    reader.Required("UserID", envelope.UserID)
        .Required("AES_UserID", envelope.AES_UserID)
        .Required("SaveDateTime", envelope.SaveDateTime)
        .Required("data", data);
    // The chained reads are checked once here, before `data` is used. The payload is held as plain
    // JSON until then, and PlayerSaveJson reports its own errors.
    if (!reader.Ok()) return platform::Fail(reader.Error());
    auto record = PlayerSaveJson::FromJson(data);
    if (!record) return platform::Fail("save envelope: " + record.Error());
    envelope.data = std::move(record).Value();
    return envelope;
}

std::string UserDataForms::EmptyMailboxJson() {
    const PlayerSaveData& record = PlayerData::Record();
    Json form = Json::object();
    form["UserID"] = record.UserID;
    form["AES_UserID"] = record.UserAESID;
    form["SaveDateTime"] = SaveTimeText();
    form["Access_Mailbox"] = true;
    form["mailbox"] = Json::array();
    form["readMailbox"] = Json::array();
    form["readMailboxCount"] = 0;
    return platform::DumpJson(form, kIndent);
}

std::string UserDataForms::EmptyAttendJson() {
    const PlayerSaveData& record = PlayerData::Record();
    // One placeholder per attendance day; the same array fills both lists.
    const Json empty(std::vector<std::string>(NetConst::AttendDays, std::string(NetConst::AttendEmpty)));
    Json form = Json::object();
    form["UserId"] = record.UserID;
    form["AES_UserID"] = record.UserAESID;
    form["Attend_day"] = 0;
    form["SaveDateTime"] = SaveTimeText();
    form["Access_Attend"] = true;
    form["FirstAttendEnd"] = false;
    form["AttendList_First"] = empty;
    form["AttendList_Live"] = empty;
    return platform::DumpJson(form, kIndent);
}
