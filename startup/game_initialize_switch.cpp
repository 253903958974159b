// GameInitialize's account switch: a guest's game tied to the platform account, either by loading the
// account's record or by moving the guest record onto the account. The account's record is fetched
// and checked before anything on the server is unregistered or overwritten; a failure at any step
// leaves both records as they were, signs the platform out again and lets the guest play on.

#include "combat/player_combat.h"
#include "engine/log.h"
#include "platform/short_hash.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "server/user_data_forms.h"
#include "shell/localization.h"
#include "startup/game_initialize.h"
#include "state/aes_text.h"
#include "state/player_data.h"

namespace {

constexpr const char* kStateTag = "GuestToGoogle";
constexpr const char* kSearchFound = "true";
constexpr const char* kHoldsDataKey = "UI_NOTICE_016";
constexpr const char* kLoadItKey = "UI_NOTICE_017";
constexpr const char* kNoDataKey = "UI_NOTICE_018";
constexpr const char* kOverwriteWarningKey = "UI_NOTICE_019";
constexpr const char* kOverwriteSureKey = "UI_NOTICE_020";
constexpr const char* kLoadKey = "UI_NOTICE_011";
constexpr const char* kLinkKey = "UI_NOTICE_012";
constexpr const char* kOverwriteKey = "UI_NOTICE_013";
constexpr const char* kNoKey = "UI_NOTICE_014";
constexpr const char* kCancelKey = "UI_NOTICE_015";
constexpr const char* kFailedKey = "UI_SETTING_009";
constexpr const char* kOkKey = "UI_DEFAULT_112";

std::string Text(const char* key) {
    return Localization::GetText(key);
}

// The switch's requests carry the access word and their own fields, none of the procedure's common ones.
platform::Form SwitchForm() {
    return {{std::string(NetConst::PHP_ALLOWEDFIELD), NetConst::PHP_ALLOWEDKEY()}};
}

// The key alone decides whose record a request is about: the search and the load pass the platform
// account's key, the unregistering passes the guest's.
platform::Form AccountKeyForm(const std::string& aesId) {
    platform::Form form = SwitchForm();
    form.push_back({std::string(NetConst::PHP_AES_UserID), aesId});
    return form;
}

// Names both sides of the move in one request. The platform id and key are the target, and the
// guest's key goes in the same field that AccountKeyForm uses.
platform::Form OverwriteForm(const std::string& platformId, const std::string& platformKey,
                             const std::string& guestKey) {
    platform::Form form = SwitchForm();
    form.push_back({std::string(NetConst::PHP_GOOGLE_ID), platformId});
    form.push_back({std::string(NetConst::PHP_GOOGLE_AES_ID), platformKey});
    form.push_back({std::string(NetConst::PHP_AES_UserID), guestKey});
    return form;
}

void SetCombatPause(bool pause) {
    PlayerCombat::Required().isCombatPause = pause;
}

}  // namespace

// ---- Sign-in and search -----------------------------------------------------------------------------

void GameInitialize::GuestToGoogle() {
    StartSequence(GuestToGoogleRoutine());
}

// Signs in, works out the account's id and key, and asks the server whether that account has data.
// It changes no record itself; the notice it ends with leads to ChooseLoadPlatformData or
// ChooseOverwrite.
engine::Sequence GameInitialize::GuestToGoogleRoutine() {
    SignInService& service = links.signIn;
    ReSignIn();
    co_await engine::Until([&service] { return service.isAuthenticated(); });
    co_await engine::Until([&service] { return !service.userId().empty(); });
    // Starts from an empty account so nothing of an earlier attempt remains. The notice buttons
    // and the routines behind them read account_ later, so it has to stay filled until the switch
    // succeeds or ShowSwitchFailed clears it.
    account_ = {};
    account_.id = service.userId();
    const auto key = AesText::Encrypt(account_.id, NetConst::AESKEY());
    if (!key) {
        ShowSwitchFailed("the account id does not encrypt: " + key.Error());
        co_return;
    }
    account_.key = key.Value();
    engine::Log::Info("Google Login[" + platform::ShortHash(account_.id) + "] // AES Encrypt[" +
                      platform::ShortHash(account_.key) + "]");
    engine::Log::Info("해당 구글 계정으로 데이터가 존재하는지 확인합니다");
    platform::HttpReply reply;
    bool passed = false;
    co_await PostSwitchRequest(NetConst::PHP_PATH_SEARCHID, AccountKeyForm(account_.key), reply, passed);
    if (!passed) co_return;
    // Only the exact word counts as found; any other reply that passed the state check leads to
    // the offer to link.
    if (reply.body == kSearchFound) {
        engine::Log::Info("DB에 등록된 구글계정 감지");
        SetNotice(
            Text(kHoldsDataKey) + "\n" + Text(kLoadItKey), Text(kLoadKey),
            [this] { ChooseLoadPlatformData(); }, Text(kNoKey), [this] { ShowAccountChoice(); });
    } else {
        SetNotice(
            Text(kNoDataKey), Text(kLinkKey), [this] { ChooseOverwrite(); }, Text(kNoKey),
            [this] { SignOutAndCloseNotice(); });
    }
}

// Reached by declining to load the account's data. Going on from here replaces that data, hence
// the second question; cancelling signs out and leaves the guest game as it is.
void GameInitialize::ShowAccountChoice() {
    SetNotice(
        Text(kOverwriteWarningKey) + "\n" + Text(kOverwriteSureKey), Text(kOverwriteKey),
        [this] { ChooseOverwrite(); }, Text(kCancelKey), [this] { SignOutAndCloseNotice(); });
}

void GameInitialize::SignOutAndCloseNotice() {
    SignOut();
    Action_NoticeClose();
}

void GameInitialize::ChooseLoadPlatformData() {
    // Pauses combat before the routine copies the guest record, so that play does not move on from
    // the copy while the requests run.
    SetCombatPause(true);
    Action_NoticeClose();
    StartSequence(LoadGoogleDataRoutine("[불러오기] " + SwitchLogTime()));
}

void GameInitialize::ChooseOverwrite() {
    SetCombatPause(true);
    Action_NoticeClose();
    StartSequence(OverwriteGoogleDataRoutine("[덮어쓰기] " + SwitchLogTime()));
}

// ---- Loading the account's record -------------------------------------------------------------------

engine::Sequence GameInitialize::LoadGoogleDataRoutine(std::string logText) {
    // A copy, not a reference: the guest's key and log are still needed after the waits below and
    // after the account's record has taken its place.
    const PlayerSaveData guest = MarkSwitchAttempt(logText);
    AccountRecord account;
    co_await FetchAccountRecord(account);
    if (!account.ok) co_return;
    // A successful fetch without an envelope means the server knows no record for this account.
    // Loading has nothing to take then, whereas OverwriteGoogleDataRoutine accepts the same
    // result.
    if (!account.envelope) {
        ShowSwitchFailed("the account holds no record to load");
        co_return;
    }
    platform::HttpReply reply;
    bool passed = false;
    // The first step that removes something on the server. It comes after the account's record has
    // been fetched, decrypted and checked, and no further request stands between it and adopting
    // that record.
    co_await PostSwitchRequest(NetConst::PHP_PATH_USERUNSIGN, AccountKeyForm(guest.UserAESID), reply, passed);
    if (!passed) co_return;
    engine::Log::Info("guest unregistered: " + reply.body);

    PlayerSaveData& loaded = account.envelope->data;
    // The account's log lines stay first and the guest's follow, including the three from
    // MarkSwitchAttempt. With 5 lines in the account and 8 in the guest copy, the loaded record
    // ends up with 13.
    loaded.Log.insert(loaded.Log.end(), guest.Log.begin(), guest.Log.end());
    AdoptRecord(std::move(*account.envelope), account.saveTime, account_.id, account_.key);
    TakeAccount();
    StartSequence(EnterGameRoutine());
}

// Has three outcomes for the caller: ok with an envelope, ok without one for an account with no
// record, and ok left untouched after a failure whose notice is already showing.
engine::Sequence GameInitialize::FetchAccountRecord(AccountRecord& out) {
    platform::HttpReply reply;
    bool passed = false;
    co_await PostSwitchRequest(NetConst::PHP_PATH_LOAD, AccountKeyForm(account_.key), reply, passed);
    if (!passed) co_return;
    if (reply.body == NetConst::STATE_NEWUSER) {
        out.ok = true;
        co_return;
    }
    const auto plain = AesText::Decrypt(reply.body, NetConst::AESKEY());
    // A decryption error is carried into the envelope result, so one test below handles both
    // unreadable cipher text and unreadable JSON.
    auto envelope = plain ? UserDataForms::ParseSaveJson(plain.Value()) : platform::Fail(plain.Error());
    if (!envelope) {
        ShowSwitchFailed("the account's record does not read: " + envelope.Error());
        co_return;
    }
    // The key stored in the record must match the account that signed in; otherwise another
    // player's game would be adopted under this account's ids.
    if (envelope.Value().AES_UserID != account_.key) {
        ShowSwitchFailed("the record the server gave belongs to another account");
        co_return;
    }
    auto saved = SaveTimeText(envelope.Value().SaveDateTime);
    if (!saved) {
        ShowSwitchFailed("the account's record: " + saved.Error());
        co_return;
    }
    // The result is written only after every check has passed, so a caller cannot see a
    // half-filled record marked ok.
    out.ok = true;
    out.saveTime = std::move(saved).Value();
    out.envelope = std::move(envelope).Value();
}

// ---- Moving the guest record onto the account -------------------------------------------------------

engine::Sequence GameInitialize::OverwriteGoogleDataRoutine(std::string logText) {
    SetCombatPause(true);
    PlayerData* player = &PlayerData::Required();
    const PlayerSaveData guest = MarkSwitchAttempt(logText);
    co_await engine::Until([this] { return !links.signIn.userId().empty(); });
    AccountRecord account;
    // The fetched record is not used further here. The fetch is a gate: an account whose record
    // cannot be read or belongs to someone else stops the switch before the overwrite request.
    co_await FetchAccountRecord(account);
    if (!account.ok) co_return;
    platform::HttpReply reply;
    bool passed = false;
    co_await PostSwitchRequest(NetConst::PHP_PATH_OVERWRITEDATA,
                               OverwriteForm(account_.id, account_.key, guest.UserAESID), reply, passed);
    if (!passed) co_return;
    engine::Log::Info("overwrite: " + reply.body);

    // The account holds the guest's game once the server has confirmed a save of it under its ids.
    PlayerSaveData moved = guest;
    moved.UserID = account_.id;
    moved.UserAESID = account_.key;
    const ServerLink* link = &ServerLink::Required();
    // A save already under way must finish before the counters are read, or its confirmation could
    // be taken for that of the moved record.
    if (player->isSaving()) co_await engine::Until([player] { return !player->isSaving(); });
    const int32_t sentBefore = link->savesSent();
    const int32_t confirmedBefore = link->savesConfirmed();
    player->SetSaveData(std::move(moved));
    player->Save();
    co_await engine::Until([player] { return !player->isSaving(); });
    const int32_t sent = link->savesSent() - sentBefore;
    // Every save sent since the baseline must be confirmed, and at least one must have been sent.
    // From 5 sent and 5 confirmed, reaching 6 and 6 passes as 1 of 1; 6 and 5 fails, and so does 5
    // and 5, where nothing went out.
    if (sent == 0 || link->savesConfirmed() - confirmedBefore != sent) {
        // The guest record must be back in place before ShowSwitchFailed, because that method
        // saves whatever record PlayerData holds.
        player->SetSaveData(guest);
        ShowSwitchFailed("the server did not confirm the moved record");
        co_return;
    }
    // Unlike the load path, this one does not run EnterGameRoutine: the same game simply continues
    // under new ids, so the pause has to be lifted here.
    TakeAccount();
    SetCombatPause(false);
}

// ---- Shared steps -----------------------------------------------------------------------------------

engine::Sequence GameInitialize::PostSwitchRequest(std::string_view path, platform::Form form,
                                                   platform::HttpReply& reply, bool& passed) {
    // Cleared first so that each early exit reads as a failure. When passed is false a notice has
    // already been raised, so callers just end without showing another.
    passed = false;
    co_await ExchangeAt(path, std::move(form), reply);
    if (!reply.ok) {
        ShowSwitchFailed(std::string(path) + ": " + reply.error);
        co_return;
    }
    // A state word (maintenance, a ban, an update) shows its own notice.
    passed = !GameUtil::CheckServerState(kStateTag, reply.body);
}

// Adds the attempt and the guest's ids to the live record and returns a copy of it, so the lines
// stay in the guest's log even when the switch fails.
PlayerSaveData GameInitialize::MarkSwitchAttempt(const std::string& logText) {
    PlayerSaveData& record = PlayerData::Record();
    record.Log.push_back(logText);
    record.Log.push_back("[Guest ID] " + record.UserID);
    record.Log.push_back("[Guest AESID] " + record.UserAESID);
    return record;
}

// Call this only once the account's record is in place and while account_ is still filled, since
// the id shown on screen comes from it. From here on the stored login kind is the platform
// account's.
void GameInitialize::TakeAccount() {
    SetLoginType(kLoginGoogle);
    if (links.signIn.userName) platformUserName = links.signIn.userName();
    links.settingsInit();
    Text_GameIdvalue->text = account_.id;
    engine::Log::Info("account switch: the game is on the platform account now");
}

void GameInitialize::ShowSwitchFailed(std::string_view why) {
    engine::Log::Warning("account switch: " + std::string(why));
    // The stored login kind stays the guest's, so the next start plays the guest record too.
    links.signIn.signOut();
    // Callers must end after this method, as the id and key of the attempt are gone.
    account_ = {};
    // Both buttons get this same action, so whichever is pressed closes the notice and resumes
    // combat. Until then the game stays paused.
    const Action close = [this] {
        Action_NoticeClose();
        SetCombatPause(false);
    };
    SetNotice(Text(kFailedKey), Text(kOkKey), close, Text(kOkKey), close);
    // The guest record goes to the server again, in case a step removed it there.
    PlayerData::Required().Save();
}

std::string GameInitialize::SwitchLogTime() const {
    return ServerTime::Required().OffsetTimeText();
}
