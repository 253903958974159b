// GameInitialize's server sequences: the time and version check, the identity waits of the login, the
// table download with the user load, and entering the game.

#include <array>
#include <string>

#include "combat/pet/pet_combat.h"
#include "combat/player_combat.h"
#include "combat/player_skel_contorl.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "platform/json.h"
#include "platform/short_hash.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "server/user_data_forms.h"
#include "shell/dialog.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/re_act_ui.h"
#include "shell/sound.h"
#include "startup/analytics_event_bridge.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "startup/game_setting.h"
#include "startup/tutorial_chain.h"
#include "state/aes_text.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/pref_keys.h"
#include "state/record_integrity.h"
#include "state/recorvery_system.h"
#include "state/table_loader.h"

namespace {

constexpr const char* kTablePathPrefix = "PATH_";
constexpr const char* kRecoveryKey = "UI_ETC_127";
constexpr const char* kSavedReadKey = "UI_NOTICE_010";
constexpr const char* kAutoItemSettingInit = "Init";
// The equipment rows a new player starts with, at level 1.
constexpr std::array<std::size_t, 2> kStartingItems = {0, 20};
constexpr int32_t kStartingItemLevel = 1;
constexpr std::array<SoundTarget, 4> kTitleMusic = {SoundTarget::BGM01, SoundTarget::BGM02,
                                                    SoundTarget::BGM03, SoundTarget::BGM04};

// Hides the network cover however the sequence that made it ends.
struct CoverGuard {
    // LoadDataRoutine keeps this guard in its own frame, so the cover goes away at each of that
    // routine's co_return exits without a call at any of them. It only hides; the cover is raised
    // elsewhere, for instance by GoogleLoginRoutine.
    ~CoverGuard() { DBConnectBlack::Cover(false); }
};

// Returns true when the request itself failed, after the log line and the network notice, so the
// caller only has to end its sequence. A state word in a reply that did arrive counts as success
// here and needs its own CheckServerState call.
bool Failed(const platform::HttpReply& reply, std::string_view what) {
    if (reply.ok) return false;
    engine::Log::Warning(std::string(what) + ": " + reply.error);
    GameUtil::ShowNetworkError();
    return true;
}

void PlayTitleMusic() {
    const int last = static_cast<int>(kTitleMusic.size()) - 1;
    // Relies on Range leaving out its upper bound: with four tracks the call is Range(0, 4), and a
    // result of 4 would index past the array. Adding a track to kTitleMusic moves the bound by
    // itself.
    Sound::Required().PlaySound(kTitleMusic[static_cast<std::size_t>(engine::Random::Range(0, last + 1))]);
}

}  // namespace

engine::Sequence GameInitialize::Exchange(platform::Form form, platform::HttpReply& out) {
    co_await ExchangeAt(NetConst::PHP_PROCEDURE(), std::move(form), out);
}

// Suspends the caller until the reply is in out, with awaitingServer_ raised for that time. It is
// a counter, not a flag: with two requests in flight it stands at 2 and drops to 1 when the first
// returns. The form is owned by this sequence, but path and out are only referred to, so the
// caller must keep both alive until the await ends.
engine::Sequence GameInitialize::ExchangeAt(std::string_view path, platform::Form form, platform::HttpReply& out) {
    ++awaitingServer_;
    out = co_await engine::Reply(ServerLink::Post(path, form));
    --awaitingServer_;
}

// Brings a save time to one form, the server's text, whichever of the two accepted forms it
// arrives in. The invariant form is tried first; text that neither parser reads gives an error
// instead of a default time, and the record loaders then refuse the record.
platform::Result<std::string> GameInitialize::SaveTimeText(std::string_view text) {
    if (auto invariant = platform::DateTime::ParseInvariantText(text))
        return invariant.Value().ToServerText();
    if (auto server = platform::DateTime::ParseServerText(text)) return server.Value().ToServerText();
    return platform::Fail("save time does not read: " + std::string(text));
}

// ---- Time and version check -----------------------------------------------------------------------------

engine::Sequence GameInitialize::VersionCheckRoutine() {
    // One reply object serves both requests, so each answer has to be examined before the next
    // Exchange overwrites it.
    platform::HttpReply reply;
    co_await Exchange(GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_TimeCheck), reply);
    if (Failed(reply, "time check")) co_return;
    // The clock must be set before the version is asked for. A time that does not read ends the
    // routine here, with versionPassed_ untouched and no automatic login started.
    if (const auto set = ServerTime::Required().SetServerTime(reply.body); !set) {
        engine::Log::Error("time check: " + set.Error());
        ShowTimeCheckFailed();
        co_return;
    }
    co_await Exchange(GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_VERISIONCHECK), reply);
    if (Failed(reply, "version check")) co_return;
    // A true result means the reply told the client to stop, so the login widgets are hidden and
    // the routine ends before versionPassed_ is set.
    if (GameUtil::CheckServerState("UpdateNoticeChecker", reply.body)) {
        versionStopped_ = true;
        HideLoginWidgets();
        co_return;
    }
    Load_static->SetActive(true);
    Load_Animation->SetActive(false);
    versionPassed_ = true;
    RefreshLoginWidgets();
    // A verdict after a login started (a check run again from the settings) leaves its ids alone.
    if (loginStarted_) co_return;
    SetProgress(kBarPlugin, {});
    Awake_Init_plugin();
    // Reached only while no login has started; a non-empty autoLogin then goes straight on to
    // _Start without waiting for a button.
    if (!autoLogin.empty()) _Start(autoLogin);
}

// ---- Login ------------------------------------------------------------------------------------------------

engine::Sequence GameInitialize::GoogleLoginRoutine() {
    SignInService& service = links.signIn;
    // These three callbacks are required, while userName is optional and tested where it is used.
    // When one is missing, the login ends as a refused sign-in before the cover is raised.
    if (!service.authenticate || !service.isAuthenticated || !service.userId) {
        OnSignInConfirmed(false);
        co_return;
    }
    DBConnectBlack::Cover(true);
    service.authenticate([this](bool success) { OnFirstSignInResult(success); });
    // The sequence moves on by polling the service, not by the callback above, which only reports
    // the result to OnFirstSignInResult.
    co_await engine::Until([&service] { return service.isAuthenticated(); });
    SetProgress(Load_fillamount, "UI_DEFAULT_017");
    engine::Log::Info("Google Login: waiting for the player id");
    // Being signed in does not yet guarantee an id, so it has its own wait; otherwise an empty id
    // could be encrypted and stored as the user's key.
    co_await engine::Until([&service] { return !service.userId().empty(); });
    const std::string id = service.userId();
    const auto key = AesText::Encrypt(id, NetConst::AESKEY());
    if (!key) {
        engine::Log::Error("Google Login: " + key.Error());
        OnSignInConfirmed(false);
        co_return;
    }
    // The id and its encrypted form are stored together, and only after encryption succeeded,
    // because LoadDataRoutine sends both to the server to find the record.
    PlayerData::Required().SetUserIds(id, key.Value());
    if (service.userName) platformUserName = service.userName();
    engine::Log::Info("Google Login[" + platform::ShortHash(id) + "]");
    Text_GameIdvalue->text = id;
    co_await engine::Seconds(kIdentityPauseSeconds);
    // This second call reports to OnSignInConfirmed instead of OnFirstSignInResult, and by now the
    // ids are already stored in PlayerData.
    service.authenticate([this](bool success) { OnSignInConfirmed(success); });
}

engine::Sequence GameInitialize::IdentityWaitRoutine() {
    const PlayerData* player = &PlayerData::Required();
    // Both ids must be present before the download starts, since LoadDataRoutine puts them into
    // the user load request and would otherwise send empty fields. The waits have no time limit
    // and depend on other code filling PlayerData.
    co_await engine::Until([player] { return !player->UserID().empty(); });
    co_await engine::Until([player] { return !player->UserAESID().empty(); });
    Text_GameIdvalue->text = player->UserID();
    engine::Log::Info("Guest Login[" + platform::ShortHash(player->UserID()) + "]");
    engine::Log::Info(std::string("PlayerCombat.Instance.isCombatPause [") +
                      (PlayerCombat::Required().isCombatPause ? "True" : "False") + "]");
    co_await engine::Seconds(kIdentityPauseSeconds);
    engine::Log::Info("Start DB Download....");
    StartSequence(LoadDataRoutine());
}

// ---- Table download and user load
// ---------------------------------------------------------------------------

platform::Status GameInitialize::LoadTables(const std::string& reply) {
    ETCTable& etc = ETCTable::Required();
    return TableLoader::LoadDumpText(reply,
                                     {ItemTable::Required(), etc, DungeonTable::Required(), etc.AttendList});
}

// Does all the reading that can fail before it changes anything: if the envelope or its save time
// does not read, the current record and the stored save time stay as they are.
platform::Status GameInitialize::TakeOverRecord(const std::string& reply) {
    auto envelope = UserDataForms::ParseSaveJson(reply);
    if (!envelope) return platform::Fail(envelope.Error());
    const auto saved = SaveTimeText(envelope.Value().SaveDateTime);
    if (!saved) return platform::Fail(saved.Error());
    SetProgress(kBarUser, "UI_DEFAULT_021");
    // The server keys the record by the ids of this login, whatever the stored record says.
    const PlayerData& player = PlayerData::Required();
    AdoptRecord(std::move(envelope).Value(), saved.Value(), player.UserID(), player.UserAESID());
    return {};
}

// Shared by the normal load and the account switch. The ids passed in replace those inside the
// record, and they are taken by value, so they stay valid while the player's old record is being
// replaced.
void GameInitialize::AdoptRecord(UserSaveRecord envelope, const std::string& saveTime, std::string userId,
                                 std::string userAesId) {
    ServerTime::Required().SaveDateTime = saveTime;
    PlayerSaveData record = std::move(envelope.data);
    record.UserID = std::move(userId);
    record.UserAESID = std::move(userAesId);
    PlayerData::Required().SetSaveData(std::move(record));
}

// The tables come first and the user's record second; EnterGameRoutine is started only once a
// record is in place, either the stored one or a new player's. Each failure ends the login at that
// point, leaving its notice on screen.
engine::Sequence GameInitialize::LoadDataRoutine() {
    CoverGuard cover;
    platform::Form tables = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_LOADDB);
    for (std::size_t i = 0; i < NetConst::TableNames.size(); ++i) {
        // Numbers the fields from zero in the order of TableNames, so PATH_0 carries
        // TableNames[0], PATH_1 the next, and so on.
        tables.push_back({kTablePathPrefix + std::to_string(i), std::string(NetConst::TableNames[i])});
    }
    platform::HttpReply reply;
    co_await Exchange(tables, reply);
    if (Failed(reply, "table download")) co_return;
    // The reply is tried as tables first, and only text that does not load is checked for a state
    // word, so a good dump is not searched for one.
    if (const auto loaded = LoadTables(reply.body); !loaded) {
        // A state word (ban, maintenance, update) keeps its own notice; anything else failed the login.
        if (GameUtil::CheckServerState(NetConst::STATETOKEN_LOADDB, reply.body)) co_return;
        engine::Log::Error("table download: " + loaded.Error());
        GameUtil::ShowLoginFailed();
        co_return;
    }
    SetProgress(kBarTables, "UI_DEFAULT_015");
    PlayTitleMusic();

    PlayerData* player = &PlayerData::Required();
    platform::Form load = GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_LOAD);
    load.push_back({std::string(NetConst::PHP_UserID), player->UserID()});
    load.push_back({std::string(NetConst::PHP_AES_UserID), player->UserAESID()});
    co_await Exchange(load, reply);
    if (Failed(reply, "user load")) co_return;
    if (GameUtil::CheckServerState(NetConst::STATETOKEN_PROCEDURE, reply.body)) co_return;
    // Defaults go in before the reply is told apart: a new player keeps them, while a stored
    // record replaces them as a whole in AdoptRecord.
    player->DefaultUserDataLoad(false);
    // The whole body must equal the new-user word. Anything else is read as a stored record, so
    // unexpected text ends in the notice below and does not start a fresh game.
    if (reply.body != NetConst::STATE_NEWUSER) {
        if (const auto taken = TakeOverRecord(reply.body); !taken) {
            engine::Log::Error("user load: " + taken.Error());
            ShowMessage(kSavedReadKey, {});
            co_return;
        }
        StartSequence(EnterGameRoutine());
        co_return;
    }

    PlayerSaveData& record = player->saveData();
    for (const std::size_t row : kStartingItems) {
        // Rows beyond the equipment array are skipped. With 20 rows, row 0 gets level 1 and row 20
        // is left out.
        if (row < record.EquipArray.size()) record.EquipArray[row] = kStartingItemLevel;
    }
    co_await Exchange(GameUtil::MakeRequestForm(NetConst::PHP_FTYPE_SAVE, NetConst::PHP_FTYPE_FirstSAVE),
                      reply);
    if (Failed(reply, "first save")) co_return;
    if (GameUtil::CheckServerState(NetConst::STATETOKEN_PROCEDURE, reply.body)) co_return;
    // The save time comes from the locally built first-save text, not from the server's reply. If
    // it does not read, SaveDateTime keeps its value and the player still enters the game.
    const auto stamped = UserDataForms::ParseSaveJson(UserDataForms::FirstSaveJson());
    const auto saved =
        stamped ? SaveTimeText(stamped.Value().SaveDateTime) : platform::Fail(stamped.Error());
    if (saved) ServerTime::Required().SaveDateTime = saved.Value();
    SetProgress(kBarUser, "UI_DEFAULT_023");
    StartSequence(EnterGameRoutine());
}

// ---- Entering the game ------------------------------------------------------------------------------------

engine::Sequence GameInitialize::EnterGameRoutine() {
    PlayerSaveData& record = PlayerData::Record();
    // This duration paces the whole entry. At 2 seconds the routine waits 1, checks the record,
    // waits 1 more, and later waits 2 between building the main screen and starting the services.
    const float fade = Load_DissolveScript->duration;
    Load_DissolveScript->reverse = false;
    Load_DissolveScript->Play();
    Load_Animation->SetActive(true);
    co_await engine::Seconds(fade / 2);

    // The check has to come before InitPlayerCombat and the screen building, which would otherwise
    // start on a record with empty parts.
    if (const int32_t empty = RecordIntegrity::CountEmptyParts(record); empty > 0) {
        engine::Log::Warning("데이터 복구 시스템 1 ");
        Load_DissolveScript->Play();
        Load_static->SetActive(false);
        ShowMessage(kRecoveryKey, [] { RecorverySystem::Required().OpenRecorverySystem(); });
        // A damaged record goes no further this run: the ways on are a restore (which ends the app) or
        // quitting.
        co_return;
    }
    co_await engine::Seconds(fade / 2);

    Load_DissolveScript->Play();
    if (titleLook != nullptr) engine::Tweens::Fade(titleLook, 0, fade);
    Load_static->SetActive(false);
    PlayerCombat::Required().InitPlayerCombat();
    if (_AnalyticsBridge) _AnalyticsBridge->Log_EventWithAStringParameter("Tutorial Start");
    // The record's language overrides the one stored on the device, and it is applied before the
    // tutorial is queued.
    engine::PlayerPrefs::SetString(Localization::kLanguagePrefKey, record.LocalCode);
    Localization::SetLanguage(record.LocalCode);
    Dialog* dialog = &Dialog::Required();
    if (!record.isTutorial) TutorialChain::Queue(*dialog);
    // With no dialog queued or playing, as can be the case for a player who has done the tutorial,
    // this wait has nothing to hold it.
    co_await engine::Until([dialog] { return dialog->list.empty() && !dialog->isCoPlay; });

    BuildMainScreenAndPlay();
    co_await engine::Seconds(fade);
    StartServices();
}

void GameInitialize::BuildMainScreenAndPlay() {
    PlayerData& player = PlayerData::Required();
    PlayerSaveData& record = player.saveData();
    ServerTime& clock = ServerTime::Required();
    // Needs the SaveDateTime that LoadDataRoutine or the account switch has put in place, so it
    // must not run before a record is adopted.
    clock.LostTimePrice(clock.SaveDateTime, clock.ServerTime_Offest);
    if (_AnalyticsBridge) _AnalyticsBridge->Log_EventWithAStringParameter("Tutorial End");
    // Set only after the dialog wait in EnterGameRoutine, so leaving the game in mid-tutorial does
    // not mark it done. Once set, a later entry with this record skips TutorialChain::Queue.
    record.isTutorial = true;
    SetProgress(kBarAwayReward, "UI_DEFAULT_024");
    clock.dailyResetCheck();
    links.mailCheck();
    SetProgress(kBarMainScreen, "UI_DEFAULT_025");
    BuildIndexAndShop();
    PetCombat::Required().InitPetCombat();
    links.achievementsInit();
    ReActUI& hud = ReActUI::Required();
    hud.ReAct_Gold(0, GoldChangeSign::positive);
    hud.ReAct_Dia(0);
    hud.ReAct_Soul(0);
    hud.ReAct_StageValue();
    hud.ReAct_potions();
    AspectRatioInitialize();
    CostumeEquipSet();
    links.codexInit();
    player.RefreshEquipBonus();
    // Combat is released last, after the pets, the displayed values and the equipment bonus are
    // set up. This also ends the pause that ChooseLoadPlatformData began.
    PlayerCombat::Required().isCombatPause = false;
}

void GameInitialize::StartServices() {
    FirstLoginScreen->SetActive(false);
    ShowLoadingPage(false);
    // EnterGameRoutine faded the title to 0. Its alpha is restored once the login screen is
    // hidden, so the title is not left transparent.
    if (titleLook != nullptr) titleLook->alpha = 1;
    entered_ = true;
    links.settingsInit();
    PlayerData::Required().SaveInterval = NetConst::DefaultSaveInterval;
    links.attendInit();
    links.offerwallInit();
    PetCombat::Required().InitPetCombat();
    // The stored word marks that the item switches have been given their defaults. An empty value
    // means a first run, which turns each switch on and writes the mark; later runs keep the
    // player's choices and only refresh from them.
    if (engine::PlayerPrefs::GetString(PrefKeys::AutoItemSetting).empty()) {
        for (std::string_view key : PrefKeys::AutoItem) engine::PlayerPrefs::SetInt(key, GameSetting::kAutoItemOn);
        engine::PlayerPrefs::SetString(PrefKeys::AutoItemSetting, kAutoItemSettingInit);
        engine::Log::Info("Init First SetAutoItemSetting");
    } else {
        links.refreshAutoItem();
        engine::Log::Info("Refresh SetAutoItemSetting");
    }
    if (_AnalyticsBridge) _AnalyticsBridge->Log_EventLogin();
    LocalizationUpdateComponentText::Required().SetAllText(true);
}
