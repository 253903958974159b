// The request forms as a server receives them off the wire: field names in order and their values,
// for every operation of the procedure endpoint.

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

#include "platform/file_io.h"
#include "platform/json.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/user_data_forms.h"
#include "tests/server/link_scene.h"

namespace linktest {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Undoes form encoding: "a%2Bb+c" becomes "a+b c". A '%' with fewer than two characters after it
// is kept as it stands, and two characters that do not begin with a hex digit make std::stoi
// throw.
std::string Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Skips the two hex digits; the loop's own increment steps past the '%'.
            i += 2;
        } else {
            // Just a '+' that came unescaped turns into a space. One sent as %2B was handled in
            // the branch above and stays a plus.
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// A server that answers "ok" and keeps each request's path and fields in the order they came.
class CaptureServer {
  public:
    // Returns once the server is running, so a test can post right away. The handler runs on the
    // server's threads while the test reads from its own, which is why the results are stored
    // under the mutex.
    CaptureServer() {
        // Read through a content reader: the library's own form parsing stops at 8 KiB.
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
            std::string raw;
            // The body may come in several pieces. Returning true asks for the next one, and raw
            // holds the whole body when read returns.
            read([&](const char* data, size_t length) {
                raw.append(data, length);
                return true;
            });
            Fields fields;
            // This view points into raw, so raw must stay untouched until the loop has ended.
            // Decode returns copies, which lets raw be moved away afterwards.
            std::string_view body = raw;
            while (!body.empty()) {
                // find gives npos for the last pair, and the minimum turns that into the end of
                // the body.
                const size_t end = std::min(body.find('&'), body.size());
                const std::string_view pair = body.substr(0, end);
                const size_t eq = pair.find('=');
                fields.emplace_back(Decode(pair.substr(0, eq)), Decode(pair.substr(eq + 1)));
                // Drops the pair and its '&'. For "a=1&b=2" the first pass removes 4 characters
                // and leaves "b=2"; the second would also remove 4, and the minimum holds it to
                // the 3 that are left, since remove_prefix must not go past the end.
                body.remove_prefix(std::min(end + 1, body.size()));
            }
            // Taken after the parsing, so the lock covers just the shared fields, including
            // reply_, which a test may change between requests.
            std::lock_guard lock(mutex_);
            path_ = request.path;
            fields_ = std::move(fields);
            bodies_.push_back(std::move(raw));
            response.set_content(reply_, "text/plain");
        });
        server_.set_keep_alive_max_count(1);  // one request per connection, so stopping never waits
        // Binding comes before the thread starts, so port_ is settled before anything reads it.
        // The system picks a free port.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: the thread ends when stop makes listen_after_bind return, so joining
    // first would wait forever. Without the join, destroying the running std::thread would end the
    // program.
    ~CaptureServer() {
        server_.stop();
        thread_.join();
    }
    // The closing slash is needed because MakeServerUrl puts the relative path straight after the
    // base address.
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // The path and fields of the latest request, copied under the lock so the caller can keep them
    // while another request comes in.
    std::pair<std::string, Fields> Last() {
        std::lock_guard lock(mutex_);
        return {path_, fields_};
    }
    // Every request body received, as it came.
    std::vector<std::string> Bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    // Applies to requests handled after the call; until then the answer is "ok".
    void SetReply(std::string reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Guards the path, the fields, the bodies and the reply. port_ needs no lock, as it is set
    // before the thread starts.
    std::mutex mutex_;
    std::string path_;
    Fields fields_;
    std::vector<std::string> bodies_;
    std::string reply_ = "ok";
};

struct FormCase {
    std::string operation;
    // Without a value, the operation is asked for with no argument. For the mail and attendance
    // requests it is the JSON text to send, for SAVE a word that picks the kind of save.
    std::optional<std::string> argument;
    std::string ftype;               // what "FTYPE" says
    std::vector<std::string> extra;  // field names after the common four, in order
};

TEST(RequestForm, EachOperationReachesTheServerWithItsFieldsInOrder) {
    LinkScene s;
    CaptureServer capture;
    // The scene's server type is Test, as the servertype field below confirms, so this address is
    // the one MakeServerUrl uses. The scene's own server gets none of these posts.
    NetConst::settings.server_url_test = capture.BaseUrl();
    s.player->saveData().HigherStage = 321;
    s.init->BundleVersionCode = 144;
    s.init->platformUserName = "Heroine Fan";

    // The "FIrstSAVE" row expects the same field names and the same FTYPE as a plain SAVE: the
    // argument changes the record inside USERDATA, not the shape of the form.
    const std::vector<FormCase> cases = {
        {"TimeCheck", {}, "TimeCheck", {}},
        {"VersionCheck", {}, "VersionCheck", {}},
        {"LOADDB", {}, "LOADDB", {}},
        {"LOAD", {}, "LOAD", {}},
        {"GETRANK100", {}, "GETRANK100", {}},
        {"SAVE", {}, "SAVE", {"USERDATA", "UserID", "AES_UserID", "HighScore", "NickName", "DeviceID"}},
        {"SAVE",
         "FIrstSAVE",
         "SAVE",
         {"USERDATA", "UserID", "AES_UserID", "HighScore", "NickName", "DeviceID"}},
        {"GETPERCENTMY", {}, "GETPERCENTMY", {"UserID", "AES_UserID", "HighScore", "NickName"}},
        {"GetMailList", {}, "GetMailList", {"AES_UserID", "MAILBOX_FORM"}},
        {"MailPush", "{\"mailIndex\":\"1\"}", "MailPush", {"AES_UserID", "mail", "MAILBOX_FORM"}},
        {"MailRemove", {}, "MailRemove", {"AES_UserID"}},
        {"ATTENDCHK", {}, "ATTENDCHK", {"AES_UserID", "ATTEND_FORM"}},
        {"ATTENDREQUEST", "{\"Attend_day\":1}", "ATTENDREQUEST", {"AES_UserID", "userData"}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.operation + (c.argument ? " " + *c.argument : ""));
        const platform::Form form = GameUtil::MakeRequestForm(c.operation, c.argument);
        // Posts the form directly on the client, so the bare "ok" is not judged as a save reply
        // and raises no notice.
        const auto call = s.link->client().Post(GameUtil::MakeServerUrl(NetConst::PHP_PROCEDURE()), form);
        ASSERT_TRUE(platform::Wait(s.link->client(), *call, std::chrono::seconds(5)));
        ASSERT_TRUE(call->Reply().ok) << call->Reply().error;

        const auto [path, fields] = capture.Last();
        EXPECT_EQ(path, "/PHP/linkTestProcedure0001.php");
        std::vector<std::string> names;
        for (const auto& field : fields) names.push_back(field.first);
        std::vector<std::string> expected = {"allowedkey", "bundlecode", "servertype", "FTYPE"};
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        // Stops the test on a mismatch, because the checks below reach into the fields by
        // position, up to index 4 for a save.
        ASSERT_EQ(names, expected);
        EXPECT_EQ(fields[0].second, "LINKTESTKEY");
        EXPECT_EQ(fields[1].second, "144");
        EXPECT_EQ(fields[2].second, "Test");
        EXPECT_EQ(fields[3].second, c.ftype);
        std::map<std::string, std::string> values = {{"UserID", "player-1"},
                                                     {"AES_UserID", "aes-player-1"},
                                                     {"HighScore", "321"},
                                                     {"NickName", "Heroine Fan"},
                                                     {"DeviceID", "device-7"}};
        // MailPush sends its argument as "mail" and ATTENDREQUEST as "userData". Setting both is
        // harmless, since just the names present in the form are compared. SAVE is left out
        // because its argument is not sent as a field.
        if (c.argument && c.ftype != "SAVE") values["mail"] = values["userData"] = *c.argument;
        for (const auto& [name, value] : fields) {
            if (values.contains(name)) {
                EXPECT_EQ(value, values[name]) << name;
            }
        }
        // Index 4 is the first field after the common four, which for a save is USERDATA.
        if (c.ftype == "SAVE") {
            EXPECT_TRUE(UserDataForms::ParseSaveJson(fields[4].second).Ok());
        }
    }
}

// A record with every kind of value the save text writes: texts that need escapes, are not ASCII
// or not UTF-8, floats that need their shortest form, a big gold amount, levels and empty lists.
PlayerSaveData RecordedRecord(size_t logLines) {
    PlayerSaveData record;
    record.UserID = "player-1";
    record.UserAESID = "aes-player-1";
    // Quote, backslash, newline, tab and a control character: each needs an escape in JSON.
    record.SYSTEM = "Linux \"desk\"\\top\n\t\x01";
    record.LocalCode = "KR";
    record.isFirstStart = false;
    for (size_t i = 0; i < logLines; ++i)
        record.Log.push_back("[12/30/2026 05:00:00]구매 완료 " + std::to_string(i));
    // Too big for 64 bits, while gold below is the largest value that 64 bits can hold.
    record.money = mpz_class("123456789012345678901234567890123");
    record.gold = 18446744073709551615ull;
    record.dia = -5;
    record.mySettingData.isBGM = false;
    record.stage = 321;
    record.DailyReset_DateTime = "12/30/2026 00:00:00";
    record.dr_freeEntrance_dungeon = {true, false, true};
    record.dr_dailyVideoLastWatchTime = "ready";
    record.dungeon_CheckList = {0, 2, 1};
    record.ATK_rate = 0.1f;
    record.ATK_cri = 1e-7f;
    // The lowest finite float, so the text has to carry a full exponent without overflowing when
    // read back.
    record.ATK_crid = -3.4028235e38f;
    record.Bonus_Equip_Ability_rate = {0.5f, 1.25f, 100.0f, 0.3f, 2.0f, 1e10f};
    record.BuffArray = {12.5f, 0.0f};
    record.EquipArray.assign(12, 17);
    // The bytes ff and fe cannot occur in valid UTF-8, so the writer has to cope with text it
    // cannot copy as it is.
    record.EquipCloth = "\xff\xfe broken";
    record.AchUnitRecord.resize(2);
    record.AchUnitRecord[0].UNITSTR = "1.23aa";
    record.AchUnitRecord[0].step = {123, 456};
    record.AchUnitRecord[1].isZero = true;
    record.HigherStage = 321;
    return record;
}

// A fixture that can't be read is reported here and gives an empty string, so the caller goes on
// to its comparison without touching a missing value.
std::string FixtureText(const std::string& name) {
    const auto text = platform::ReadWholeFile(std::string(IDLETHROW_SOURCE_DIR) + "/tests/fixtures/" + name);
    EXPECT_TRUE(text.Ok()) << text.Error();
    return text.Ok() ? text.Value() : std::string();
}

// The bytes of a save as the game posts it, recorded (a field added to the record needs a new
// recording): a save after a longer one, whose buffers the second reuses, sends them unchanged.
TEST(RequestForm, ASaveSendsTheRecordedBytes) {
    LinkScene s;
    CaptureServer capture;
    // This reply confirms a save without carrying any clock values, so it does not change the
    // server time set below.
    capture.SetReply(std::string(NetConst::STATE_NewUserDataSave));
    NetConst::settings.server_url_test = capture.BaseUrl();
    s.init->BundleVersionCode = 144;
    s.init->platformUserName = "Heroine Fan";
    // The longer record goes first: the second save then writes into buffers that still have room
    // for 30 log lines, and leftovers of the first would show up in its bytes.
    for (const size_t logLines : {30, 3}) {
        s.player->saveData() = RecordedRecord(logLines);
        // Both saves start from the same fixed server time, so the recorded bytes do not hang on
        // the hour at which the test runs.
        ASSERT_TRUE(s.clock->SetServerTime("261230090000").Ok());
        ASSERT_TRUE(s.SaveAndWait());
    }
    const std::vector<std::string> bodies = capture.Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(s.link->savesConfirmed(), 2);
    EXPECT_EQ(bodies[1], FixtureText("save_request_body.txt"));
    // Makes sure the first save really was the longer one; otherwise the reuse would not have been
    // tested.
    EXPECT_GT(bodies[0].size(), bodies[1].size());
}

TEST(RequestForm, TheServerKindPicksTheBaseAddressAndIsSentByName) {
    LinkScene s;
    NetConst::settings.server_url_live = "http://live.example/";
    NetConst::settings.server_url_test = "http://test.example/";
    EXPECT_EQ(GameUtil::MakeServerUrl("PHP/SetRank.php"), "http://test.example/PHP/SetRank.php");
    s.init->serverType = ServerType::Live;
    EXPECT_EQ(GameUtil::MakeServerUrl("PHP/SetRank.php"), "http://live.example/PHP/SetRank.php");
    // Index 2 is servertype, after allowedkey and bundlecode. Nothing is posted in this test, so
    // the example addresses are not contacted.
    EXPECT_EQ(GameUtil::MakeRequestForm("TimeCheck")[2].value, "Live");
}

TEST(RequestForm, TheFirstSaveFormResetsTheDailyFieldsToATableOfDungeons) {
    LinkScene s;
    PlayerSaveData& record = s.player->saveData();
    // The daily fields start out different from what the first save should hold, so the expected
    // values below can come just from the reset.
    record.dr_freeEntrance_dungeon.clear();
    record.dr_dailyVideoCount = 0;
    record.one_comandepackage = false;
    record.moneyStr = "kept as it stands";
    // Building the form does not rewrite moneyStr from money; that belongs to a real save. The odd
    // text set above therefore comes through unchanged.
    const platform::Form form = GameUtil::MakeRequestForm("SAVE", "FIrstSAVE");
    const auto json = platform::ParseJson(form[4].value);
    ASSERT_TRUE(json.Ok());
    const auto& data = json.Value()["data"];
    const size_t rows = s.dungeons->table.size();
    EXPECT_EQ(data["dr_freeEntrance_dungeon"], platform::Json(std::vector<bool>(rows, true)));
    EXPECT_EQ(data["dungeon_CheckList"], platform::Json(std::vector<int>(rows, 0)));
    EXPECT_EQ(data["dr_dailyVideoCount"], 20);
    // The count is 30 because one_comandepackage is false; with the flag true, a daily reset gives
    // 15.
    EXPECT_EQ(data["dr_dailyRebirthCount"], 30);
    EXPECT_EQ(data["moneyStr"], "kept as it stands");
    EXPECT_EQ(json.Value()["BlockUser"], false);
}

TEST(RequestForm, TheEmptyAttendanceAndMailboxFormsHaveTheirFixedShapes) {
    LinkScene s;
    const auto attend = platform::ParseJson(UserDataForms::EmptyAttendJson());
    ASSERT_TRUE(attend.Ok());
    const std::vector<std::string> keys = {"UserId",           "AES_UserID",     "Attend_day",
                                           "SaveDateTime",     "Access_Attend",  "FirstAttendEnd",
                                           "AttendList_First", "AttendList_Live"};
    std::vector<std::string> names;
    for (const auto& item : attend.Value().items()) names.push_back(item.key());
    // Compares order as well as names, which works because the parsed object keeps its members as
    // they were written.
    EXPECT_EQ(names, keys);
    EXPECT_EQ(attend.Value()["AttendList_First"], platform::Json(std::vector<std::string>(14, "Empty")));
    EXPECT_EQ(attend.Value()["AttendList_Live"].size(), 14u);

    const auto mailbox = platform::ParseJson(UserDataForms::EmptyMailboxJson());
    ASSERT_TRUE(mailbox.Ok());
    EXPECT_EQ(mailbox.Value()["Access_Mailbox"], true);
    EXPECT_TRUE(mailbox.Value()["mailbox"].empty());
    EXPECT_EQ(mailbox.Value()["readMailboxCount"], 0);
}

}  // namespace
}  // namespace linktest
