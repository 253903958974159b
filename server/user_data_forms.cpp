#include "server/user_data_forms.h"

#include "engine/log.h"
#include "platform/json.h"
#include "platform/json_reader.h"
#include "server/net_const.h"
#include "server/server_time.h"
#include "state/dungeon_table.h"
#include "state/player_data.h"
#include "state/player_save_json.h"

namespace {

constexpr int kIndent = 4;

using platform::Json;

std::string Envelope(const PlayerSaveData& record) {
    Json envelope = Json::object();
    envelope["BlockUser"] = false;
    envelope["UserID"] = record.UserID;
    envelope["AES_UserID"] = record.UserAESID;
    envelope["SaveDateTime"] = UserDataForms::SaveTimeText();
    envelope["data"] = PlayerSaveJson::ToJson(record);
    return platform::DumpJson(envelope, kIndent);
}

}  // namespace

std::string UserDataForms::SaveTimeText() {
    return ServerTime::Required().OffsetTimeText();
}

std::string UserDataForms::CurrentSaveJson() {
    PlayerSaveData& record = PlayerData::Record();
    record.moneyStr = record.money.get_str();
    return Envelope(record);
}

std::string UserDataForms::FirstSaveJson() {
    PlayerSaveData& record = PlayerData::Record();
    const size_t rows = DungeonTable::Required().table.size();
    record.dr_freeEntrance_dungeon.assign(rows, true);
    record.dungeon_CheckList.assign(rows, 0);
    record.dr_dailyGift = true;
    record.dr_dailyVideoCount = NetConst::DailyVideoCount;
    record.dr_dailyRebirthCount = record.one_comandepackage ? NetConst::RebirtCountCommandPackPurchaseFalse
                                                            : NetConst::RebirtCountCommandPackPurchaseTrue;
    record.dr_dailyVideoLastWatchTime = NetConst::TimeTextReady;
    record.DailyReset_DateTime = SaveTimeText();
    engine::Log::Info("데일리 변수 초기화");
    return Envelope(record);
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
