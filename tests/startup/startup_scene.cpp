/*
 * Builds the title scene in code with a scripted client in place of a server, and gives tests the
 * means to run frames, tap, script replies and read back the requests. The constructor sets the
 * shared state first (calendar, texts, preferences), then the default replies and the components,
 * and opens the link last. Replies and requests meet in the client, where both are told apart by
 * the operation field. NewPlayerRecord and SavedEnvelope together make the reply for a stored
 * player.
 */
#include "tests/startup/startup_scene.h"

#include "combat/effects/berserker_rage.h"
#include "combat/effects/bg_changer.h"
#include "combat/pet/pet_combat.h"
#include "combat/player_skel_contorl.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "platform/json.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "startup/db_connect_black.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/player_save_json.h"
#include "state/recorvery_system.h"
#include "state/table_loader.h"
#include "tests/support/game_services.h"
#include "tests/support/test_folder.h"

namespace startuptest {
namespace {

constexpr int kTapEveryFrames = 20;

LinkSettings TestSettings() {
    LinkSettings settings;
    settings.allowedkey = "STARTUPTEST";
    settings.procedure_script = "startupTestProcedure01";
    settings.aes_key = "startup2026abcde";
    settings.server_type = ServerType::Test;
    settings.http_timeout_seconds = 2;
    // Not contacted, since the link is given the fake client.
    settings.server_url_test = "http://fake.invalid/";
    return settings;
}

}  // namespace

// The calendar stands at 18:00, half an hour after the save time in SavedEnvelope, so results do
// not depend on the day the tests run.
StartupScene::StartupScene() : calendar(platform::DateTime::FromCivil(2026, 12, 30, 18, 0, 0).Value(), 0) {
    GameUtil::SetCalendarClock(&calendar);
    Localization::Reset();
    scene.MakeCurrent();
    engine::PlayerPrefs::Open(testsupport::TestArea("startup"));
    engine::PlayerPrefs::DeleteAll();
    tablesDump = testsupport::SmallTablesText();

    // The scripted server: the local server's answers for a player it does not know yet.
    On("TimeCheck").Reply(kServerTime);
    On("VersionCheck").Reply("VersionOK");
    On("LOADDB").Reply(tablesDump);
    On("LOAD").Reply(std::string(NetConst::STATE_NEWUSER));
    On("SAVE").Reply(std::string(NetConst::STATE_NewUserDataSave));

    const testsupport::GameServices services = testsupport::GameServices::Add(scene);
    player = services.player;
    player->deviceId = [] { return std::string(kDeviceId); };
    // Combat only holds the pause flag here; its frame work stays off.
    combat = scene.CreateObject("PlayerCombat")->AddComponent<PlayerCombat>();
    combat->SetEnabled(false);
    // What the entry touches of the field, bare: the stage's background, the pets laid out, the
    // heroine dressed (she hears the rage gauge).
    engine::GameObject* field = scene.CreateObject("Field");
    field->AddComponent<BGchanger>();
    field->AddComponent<PetCombat>();
    field->AddComponent<BerserkerRage>();
    field->AddComponent<PlayerSkelContorl>();

    engine::GameObject* canvas = scene.CreateObject("Canvas");
    // The shell's services: sounds (the HUD's wallet plays them), sprites and their loading page, the
    // menu windows.
    Sound::Create(canvas);
    SpriteLoader::Create(canvas);
    DrawView_Data::Create(canvas);
    // A damaged record is offered the backups.
    RecorverySystem::Create(canvas);
    clock = ServerTime::Create(canvas);
    clock->dailyReset = &GameUtil::DailyReset;  // as the server's build step links it
    init = GameInitialize::Create(canvas);
    // The title gets the same device id as the player component above, so both name the same
    // guest.
    init->links.deviceId = [] { return std::string(kDeviceId); };
    DBConnectBlack::Create(canvas);
    notice = Notice::Create(canvas);
    dialog = Dialog::Create(canvas);
    ReActUI::Create(canvas);

    link = ServerLink::Create(services.object, {.settings = TestSettings(), .client = client});
    const auto opened = link->Open();
    EXPECT_TRUE(opened.Ok()) << opened.Error();
}

StartupScene::~StartupScene() {
    // GameUtil was given the address of a member, so it has to let go before the calendar is
    // destroyed.
    GameUtil::SetCalendarClock(nullptr);
    Localization::Reset();
}

void StartupScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(kFrame);
}

bool StartupScene::RunTappingUntilEntered(int limit) {
    for (int i = 0; i < limit && !init->isEntered(); ++i) {
        // A tap falls on frames 0, 20, 40 and so on. It is pressed before the frame runs, so that
        // frame can see it.
        if (i % kTapEveryFrames == 0) engine::Input::PressPointer({1, 1});
        scene.Frame(kFrame);
    }
    return init->isEntered();
}

PlayerSaveData StartupScene::NewPlayerRecord() {
    std::vector<AttendData> rows;
    // The login that would download the tables has not run yet, so they are read from the dump
    // here. This fills the scene's live tables, not copies.
    const auto loaded = TableLoader::LoadDumpText(
        tablesDump, {*ItemTable::Instance(), *ETCTable::Instance(), *DungeonTable::Instance(), rows});
    EXPECT_TRUE(loaded.Ok()) << loaded.Error();
    PlayerSaveData record;
    // The defaults can only be made inside the live player. Its current record is copied aside,
    // the defaults are taken out, and the copy is put back, so the player's record ends as it
    // began.
    const PlayerSaveData kept = player->saveData();
    player->DefaultUserDataLoad(false);
    record = player->saveData();
    player->SetSaveData(kept);
    return record;
}

std::vector<std::string> StartupScene::Operations() const {
    std::vector<std::string> operations;
    for (const platform::FakeRequest& request : client->Requests()) {
        const std::string* operation = request.Field(std::string(NetConst::PHP_FTYPE));
        // A request without the operation field stays in the list as an empty string, so positions
        // still match the order of sending.
        operations.push_back(operation ? *operation : std::string());
    }
    return operations;
}

const platform::FakeRequest* StartupScene::FindRequest(const std::string& operation) const {
    for (const platform::FakeRequest& request : client->Requests()) {
        const std::string* value = request.Field(std::string(NetConst::PHP_FTYPE));
        // The earliest request wins when an operation was sent several times, as SAVE usually is.
        if (value != nullptr && *value == operation) return &request;
    }
    return nullptr;
}

platform::FakeHttpClient::Rule& StartupScene::On(const std::string& operation) {
    return client->On({.field = std::string(NetConst::PHP_FTYPE), .value = operation});
}

std::string StartupScene::SavedEnvelope(const PlayerSaveData& record) {
    platform::Json envelope;
    envelope["BlockUser"] = false;
    envelope["UserID"] = record.UserID;
    envelope["AES_UserID"] = record.UserAESID;
    // Month first, with a 24-hour time; the save-time test relies on this exact value.
    envelope["SaveDateTime"] = "12/30/2026 17:30:00";
    envelope["data"] = PlayerSaveJson::ToJson(record);
    return platform::DumpJson(envelope);
}

std::string StartupScene::TitleNoticeText() const {
    // Hidden gives an empty string even if the widget still holds an old text, so tests can wait
    // for the notice by waiting for text.
    return init->_Notice->activeSelf() ? init->Notice_text->text : std::string();
}

std::string StartupScene::MessageText() const {
    return notice->Group_Notice->activeSelf() ? notice->Btn_Notice_Text->text : std::string();
}

}  // namespace startuptest
