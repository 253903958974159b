/*
 * Offers a rewarded video behind a button, pays for a finished one and shows the remaining views
 * or the cooldown on that button. A tap opens the offer panel, its watch button starts the video,
 * and the service's finish report leads to the payment and a save. Two fields of the player record
 * steer this: the views left today and the last watch time, which holds a ready marker when no
 * cooldown runs. A separate view count in the device's preferences limits payment. Create must
 * come before Init, which registers for the service's reports, and Update then drives the service
 * and the display.
 */
#include "shop/ads.h"

#include <algorithm>
#include <utility>

#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "growth/game_util_pet.h"
#include "growth/get_item_popup.h"
#include "server/net_const.h"
#include "server/server_time.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "shop/shop_layout.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kNoViewsKey = "UI_DEFAULT_107";
constexpr std::string_view kNoViewsLeftKey = "UI_ETC_126";
constexpr std::string_view kNoVideoKey = "UI_NOTICE_004";
constexpr std::string_view kDiaNameKey = "UI_DEFAULT_084";
constexpr std::string_view kWatchedKey = "UI_ETC_060";
constexpr std::string_view kDiaSprite = "Img_Dia(High)";
constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr int kSecondsPerMinute = 60;
constexpr std::string_view kOfferKey = "UI_GAME_031";
constexpr std::string_view kWatchKey = "UI_GAME_032";
constexpr std::string_view kCancelKey = "UI_DEFAULT_111";
constexpr const char* kPanelSprite = "Popup_Reward";
constexpr const char* kWatchSprite = "Btn_GameExit_OK";
constexpr const char* kCancelSprite = "Btn_GameExit_NO";

// The field holds either this marker or the time of the last paid view, so anything but the marker
// counts as a running cooldown, even an unreadable text.
bool Ready(const PlayerSaveData& record) {
    return record.dr_dailyVideoLastWatchTime == NetConst::TimeTextReady;
}

void OneButton(std::string_view key) {
    Notice::Required().Set(NoticeType::OneButton, Localization::GetText(key));
}

// Kept in the device's preferences and not in the player record; a device without an entry counts
// as 0.
int DevicePaidViews() {
    return engine::PlayerPrefs::GetInt(NetConst::PREF_OrvelAdsCount, 0);
}

void CountDeviceView() {
    engine::PlayerPrefs::SetInt(NetConst::PREF_OrvelAdsCount, DevicePaidViews() + 1);
}

}  // namespace

Ads* Ads::Create(engine::GameObject* parent, std::shared_ptr<platform::RewardedVideo> service,
                 Settings settings, engine::GameObject* panelParent) {
    const ShopLayout::Ads& l = ShopLayout::Shipped().ads;
    const UiBuilder::LabelledButton button =
        UiBuilder::Button(parent, "Btn_RewardAds", l.Button, l.LabelFontSize, "Btn_RewardAds");
    auto* ads = button.button->gameObject()->AddComponent<Ads>();
    ads->service_ = std::move(service);
    ads->gameId = std::move(settings.gameId);
    ads->testMode = settings.testMode;
    ads->Btn_Ads = button.button;
    // The count sits under the video icon.
    ads->remainCountUI = UiBuilder::Outlined(button.label);
    ads->remainCountUI->alignment = engine::TextAlignment::LowerCenter;
    ads->spt_RewardAds_Video = button.button->gameObject()->GetComponent<engine::Image>();
    ads->Group_AdsNotice =
        UiBuilder::Panel(panelParent ? panelParent : parent, "Group_AdsNotice", l.Panel, kPanelSprite)
            ->gameObject();
    ads->Text_AdsOffer = UiBuilder::Label(ads->Group_AdsNotice, "Text_AdsOffer", l.Offer, l.OfferFontSize);
    const UiBuilder::LabelledButton watch =
        UiBuilder::Button(ads->Group_AdsNotice, "Btn_Watch", l.Watch, l.LabelFontSize, kWatchSprite);
    LocalizationUpdateComponentText::BindLabel(std::string(kWatchKey), watch.label);
    ads->Btn_Watch = watch.button;
    const UiBuilder::LabelledButton later =
        UiBuilder::Button(ads->Group_AdsNotice, "Btn_AdsCancel", l.Cancel, l.LabelFontSize, kCancelSprite);
    LocalizationUpdateComponentText::BindLabel(std::string(kCancelKey), later.label);
    // The click handlers hold the bare `ads` pointer, which lives on the button's object. The
    // panel may sit under another parent, so the button must live as long as the panel can be
    // tapped.
    later.button->onClick.AddListener([ads] { ads->Group_AdsNotice->SetActive(false); });
    ReActUI::Required().AnswerBackKey(later.button);
    ads->Group_AdsNotice->SetActive(false);
    button.button->onClick.AddListener([ads] { ads->OpenGroup_AdsNotice(); });
    watch.button->onClick.AddListener([ads] {
        ads->Group_AdsNotice->SetActive(false);
        ads->ShowRewardedVideo();
    });
    return ads;
}

void Ads::Init() {
    // Registering comes before Initialize, so that a report made during initialisation already
    // reaches this object.
    service_->AddListener(this);
    service_->Initialize(gameId, testMode);
    // A full count stands in until the first refresh in Update replaces it with the record's own.
    remainCountUI->text = std::to_string(kDailyVideos) + "/" + std::to_string(kDailyVideos);
    engine::Log::Info("Ads 플러그인 초기화");
}

void Ads::ListenerRemove() {
    service_->RemoveListener(this);
}

// The service is shared and may outlive this object, so the listener must be withdrawn before the
// pointer it holds goes stale.
void Ads::OnDestroy() {
    ListenerRemove();
}

void Ads::Update() {
    // Polling stands before the early returns and uses unscaled time, so the service keeps running
    // on the login screen, in a combat pause and when game time is slowed.
    service_->Poll(engine::Time::unscaledDeltaTime());
    if (GameInitialize::Required().isFirstLoginScreen() || PlayerCombat::Required().isCombatPause) return;
    // The display is refreshed once per kPollSeconds of game time, so the cooldown text moves in
    // steps of that length and stands still while combat is paused.
    if (time > 0) {
        time -= engine::Time::deltaTime();
        return;
    }
    if (service_->IsReady(myPlacementId)) {
        RefreshAdsRemainCount();
    } else {
        remainCountUI->text = kLoading;
        // Until a video is ready, each refresh asks the service to initialise again, so a failed
        // start is retried at the poll interval.
        service_->Initialize(gameId, testMode);
    }
    time = kPollSeconds;
}

// Minutes are not split into hours: 125 seconds give "2:05" and 3725 give "62:05". The zero is
// added by hand for a rest below 10.
std::string Ads::CooldownText(int64_t seconds) {
    const int64_t rest = seconds % kSecondsPerMinute;
    return std::to_string(seconds / kSecondsPerMinute) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void Ads::ShowCount(bool white) {
    const PlayerSaveData& record = PlayerData::Record();
    remainCountUI->text = std::to_string(record.dr_dailyVideoCount) + "/" + std::to_string(kDailyVideos);
    spt_RewardAds_Video->color = white ? engine::Color::white() : kGray;
}

// This is where a cooldown ends: the ready marker goes back into the record, and the offer and the
// video both stay shut until it does. The record is changed in memory only; storing it is left to
// a later save.
void Ads::RefreshAdsRemainCount() {
    PlayerSaveData& record = PlayerData::Record();
    if (Ready(record)) {
        if (record.dr_dailyVideoCount > 0) {
            ShowCount(true);
        } else {
            remainCountUI->text = Localization::GetText(kNoViewsKey);
            spt_RewardAds_Video->color = kGray;
        }
        return;
    }
    const auto last = platform::DateTime::ParseInvariantText(record.dr_dailyVideoLastWatchTime);
    if (!last) {
        // A time that cannot be read ends the cooldown rather than holding the button for ever.
        engine::Log::Warning("video cooldown time \"" + record.dr_dailyVideoLastWatchTime + "\" unreadable");
        record.dr_dailyVideoLastWatchTime = NetConst::TimeTextReady;
        ShowCount(true);
        return;
    }
    // Time left is the last watch plus the cooldown, less the server time: 40 seconds after a view
    // it is kCooldownSeconds - 40. PayReward takes its stamp from ServerTime too, so both ends use
    // one clock.
    const int64_t left =
        last.Value().AddSeconds(kCooldownSeconds).SecondsSince(ServerTime::Required().ServerTime_Offest);
    if (left < 1) {
        record.dr_dailyVideoLastWatchTime = NetConst::TimeTextReady;
        ShowCount(true);
        return;
    }
    remainCountUI->text = CooldownText(left);
    spt_RewardAds_Video->color = kGray;
}

// The conditions are checked again here because they can change while the offer is open. No views
// left and no video loaded each bring up a notice; a video already showing or a running cooldown
// ends the call silently.
void Ads::ShowRewardedVideo() {
    const PlayerSaveData& record = PlayerData::Record();
    if (record.dr_dailyVideoCount < 1) {
        OneButton(kNoViewsLeftKey);
        return;
    }
    if (service_->IsShowing()) return;
    if (!service_->IsReady(myPlacementId)) {
        OneButton(kNoVideoKey);
        return;
    }
    if (!Ready(record)) return;
    // Set before Show, so that a finish reported from within that call is still accepted.
    awaitingFinish_ = true;
    service_->Show(myPlacementId);
}

// The views left are not checked here: with none left the offer still opens, and the watch button
// then answers with the notice. When no video is ready, the panel stays as it was.
void Ads::OpenGroup_AdsNotice() {
    const PlayerSaveData& record = PlayerData::Record();
    if (!Ready(record)) {
        Group_AdsNotice->SetActive(false);
    } else if (service_->IsReady(myPlacementId)) {
        Text_AdsOffer->text = GameUtil::ReplaceCount(kRewardDia, Localization::GetText(kOfferKey));
        Group_AdsNotice->SetActive(true);
    }
}

void Ads::Connect_Mail() {
    if (DevicePaidViews() <= kDevicePaidViews) {
        DBConnectBlack& cover = DBConnectBlack::Required();
        cover.Black_Show(true);
        PlayerData::Required().Save();
        cover.Black_Show(false);
    }
    CountDeviceView();
}

void Ads::OnAdReady(std::string_view) {}
void Ads::OnAdError(std::string_view) {}
void Ads::OnAdStarted(std::string_view) {}

void Ads::OnAdFinished(std::string_view, platform::ShowResult result) {
    // A report of a video this button did not show (or a second report of one) pays nothing.
    if (!std::exchange(awaitingFinish_, false)) return;
    if (result == platform::ShowResult::Failed) {
        engine::Log::Warning("The ad did not finish due to an error.");
        return;
    }
    if (result == platform::ShowResult::Skipped) return;
    // Beyond the device limit PayReward is left out as a whole, so the diamonds, the cooldown
    // stamp and both view counts stay untouched.
    if (DevicePaidViews() <= kDevicePaidViews) PayReward();
    // PayReward and GrantPet only change the record in memory; this one save stores their changes
    // together.
    PlayerData::Required().Save();
}

void Ads::PayReward() {
    PlayerData& player = PlayerData::Required();
    PlayerSaveData& record = player.saveData();
    ReActUI::Required().ReAct_Dia(kRewardDia);
    GetItemPopup::Required().PushQueue(GetItemPopup::Make_Gid(
        Localization::GetText(kDiaNameKey), std::string(kDiaSprite), GameUtil::DiaText(kRewardDia),
        Localization::GetText(kWatchedKey), GameUtil::DiaText(kRewardDia)));
    // Replacing the ready marker with the current time is what starts the cooldown.
    record.dr_dailyVideoLastWatchTime = ServerTime::Required().OffsetTimeText();
    // The clamp keeps a count of 0 at 0 instead of letting it fall to -1.
    record.dr_dailyVideoCount = std::clamp(record.dr_dailyVideoCount - 1, 0, kDailyVideos);
    player.RaiseAchievement(AchType::AdView, 1);
    // The achievement is raised first, so this check reads the record as the current view leaves
    // it. The size test covers records too short to hold the counter.
    if (record.AchRecord.size() > kAdViewCounter && record.AchRecord[kAdViewCounter] >= kPetViews) GrantPet();
    CountDeviceView();
}

void Ads::GrantPet() {
    const ItemTable& table = ItemTable::Required();
    if (table.equip_list.size() <= static_cast<size_t>(kPetRow)) return;
    const Equip& pet = *table.equip_list[kPetRow];
    int32_t* level = PlayerData::OwnedLevelEntry(pet);
    // The caller's test stays true for each view after the threshold, so this level check is what
    // makes the grant happen once: a level other than 0 means the pet is already owned.
    if (level == nullptr || *level != 0) return;
    ReActUI::Required().ReAct_GetNewItem();
    GetItemPopup::Required().PushQueue(pet);
    *level += 1;
    // Toggled only after the level has been raised, so the pet already counts as owned at this
    // point.
    GameUtil::TogglePet(pet);
}
