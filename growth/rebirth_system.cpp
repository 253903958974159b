/*
 * Trades stages the player has climbed for souls, through a panel, a confirm popup and a
 * main-screen button whose label doubles as the count or cooldown display. Create wires the flow:
 * the main button leads to Init, a step button to Rebirth_Do, which stores the choice in `data`
 * and asks for the popup, and the popup's confirm to Rebirth_Yes, which checks everything again
 * before it changes the shared player record. A confirm given while the stage cannot be
 * interrupted is held in yesQueued_ and taken by Update. Update also drives the label refresh,
 * which turns a finished cooldown back into kReady, the text the popup needs before it opens.
 */
#include "growth/rebirth_system.h"

#include <algorithm>
#include <cstdio>

#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "growth/get_item_popup.h"
#include "growth/growth_layout.h"
#include "growth/growth_services.h"
#include "growth/text_format.h"
#include "server/net_const.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "state/player_data.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kNoneLeftKey = "UI_NOTICE_008";
constexpr std::string_view kRewindKey = "UI_DEFAULT_105";
constexpr std::string_view kSoulsKey = "UI_DEFAULT_106";
constexpr std::string_view kUsedUpKey = "UI_DEFAULT_107";
constexpr std::string_view kSoulNameKey = "UI_DEFAULT_085";
constexpr std::string_view kRebornKey = "UI_ETC_078";
constexpr std::string_view kBelowStageKey = "UI_GAME_033";
constexpr std::string_view kCoolingDownKey = "UI_GAME_034";
constexpr std::string_view kSoulIcon = "Img_Soul(High)";
// Wraps a number before it is put into a sentence, so Rebirth_Do fills this first and the
// localized line second.
constexpr std::string_view kHighlight = "<color=cyan>{0}</color>";
constexpr int64_t kSecondsPerMinute = 60;
// Tints the main button while it shows a cooldown or a used-up day; ShowCount sets it back to
// white.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The panels' texts and pictures; their layout is the growth layout's.
constexpr const char* kCloseText = "X";
constexpr const char* kOpenSprite = "Btn_Rebirth";
constexpr const char* kPanelSprite = "Panel_Rebirth";
constexpr const char* kProgressSprite = "Bar_RebirthProgress";
constexpr const char* kProgressFillSprite = "Bar_RebirthProgressFill";
constexpr const char* kStepSprite = "Btn_RebirthStep";
constexpr const char* kPopupSprite = "Popup_Rebirth";
constexpr const char* kButtonSprite = "Btn_Popup";

// With 14 rebirths left and a cap of 15 this gives "14/15": what is left comes first, not what was
// used.
std::string CountText(const PlayerSaveData& data) {
    return TextFormat::Fill("{0}/{1}", {std::to_string(data.dr_dailyRebirthCount),
                                        std::to_string(RebirthSystem::DailyCap(data))});
}

// Matches the exact stage count, so 100 finds a step while 0, the value of a cleared choice, gives
// null. The pointer goes into the static kSteps table and stays valid.
const RebirthStep* FindStep(int32_t n) {
    const auto found = std::find_if(RebirthSystem::kSteps.begin(), RebirthSystem::kSteps.end(),
                                    [n](const RebirthStep& s) { return s.RewindStageCount == n; });
    return found == RebirthSystem::kSteps.end() ? nullptr : &*found;
}

// Minutes are not padded and seconds take two digits: 9 gives "0:09" and 75 gives "1:15". Both
// callers pass at least 1, so no negative remainder reaches the format.
std::string CooldownClock(int64_t seconds) {
    char clock[32];
    std::snprintf(clock, sizeof clock, "%lld:%02lld", static_cast<long long>(seconds / kSecondsPerMinute),
                  static_cast<long long>(seconds % kSecondsPerMinute));
    return clock;
}

void Tell(const std::string& text) {
    Notice::Required().Set(NoticeType::OneButton, text);
}

// A stage start or clear in flight would set the stage back, and a dungeon fight would restart as a
// dungeon: a rebirth waits for the stage to run.
bool StageTakesRebirth() {
    const PlayerCombat& combat = PlayerCombat::Required();
    return !(combat.isStageInitialize || combat.isStageClearAnimate ||
             combat.combatType == CombatType::Dungeon || combat.isCombatWorldBoss);
}

engine::ParticleSystem* Effect(engine::GameObject* parent, const char* name) {
    auto* effect = parent->scene()->CreateObject(name, parent)->AddComponent<engine::ParticleSystem>();
    // Init picks which effect plays from the player's stage, so none may start by itself.
    effect->playOnAwake = false;
    effect->loop = true;
    return effect;
}

}  // namespace

RebirthSystem* RebirthSystem::Create(engine::GameObject* parent, engine::GameObject* hud) {
    engine::GameObject* root = parent->scene()->CreateObject("RebirthSystem", parent);
    auto* rebirth = root->AddComponent<RebirthSystem>();
    // Without a HUD the button and its count label go under this object's own root, beside the
    // panel rather than inside it, so hiding the panel does not hide them.
    engine::GameObject* onScreen = hud ? hud : root;
    const GrowthLayout::Rebirth& l = GrowthLayout::Shipped().rebirth;
    const UiBuilder::LabelledButton open =
        UiBuilder::Button(onScreen, "Btn_Rebirth", l.OpenButton, l.FontSize, kOpenSprite);
    // The listeners in this method hold a plain pointer to the component, so it has to live as
    // long as the buttons do, including the one placed under `hud`.
    open.button->onClick.AddListener([rebirth] { rebirth->Init(); });
    rebirth->spt_RewardRebirth_Video = open.button->gameObject()->GetComponent<engine::Image>();
    rebirth->remainCountUI =
        UiBuilder::Outlined(UiBuilder::Label(onScreen, "remainCountUI", l.CountLabel, l.CountFontSize));
    // A placeholder of full count over full cap. It stands until the first refresh, about a second
    // later, because `time` starts at kRefreshSeconds.
    const int32_t startCap = NetConst::RebirtCountCommandPackPurchaseFalse;
    rebirth->remainCountUI->text = std::to_string(startCap) + "/" + std::to_string(startCap);

    rebirth->Group_Rebirth = UiBuilder::Panel(root, "Group_Rebirth", l.Panel, kPanelSprite)->gameObject();
    engine::GameObject* progress =
        UiBuilder::Panel(rebirth->Group_Rebirth, "slider_Progress", l.Progress, kProgressSprite)->gameObject();
    rebirth->slider_Progress = progress->AddComponent<engine::Slider>();
    rebirth->slider_Progress->interactable = false;
    rebirth->progressFill_ =
        UiBuilder::Picture(progress, "Fill", {{0, 0}, l.Progress.size}, kProgressFillSprite);
    rebirth->ps_100 = Effect(rebirth->Group_Rebirth, "ps_100");
    rebirth->ps_500 = Effect(rebirth->Group_Rebirth, "ps_500");
    rebirth->ps_1000 = Effect(rebirth->Group_Rebirth, "ps_1000");
    // One button for each entry of kSteps, placed by the same index in the layout's StepY, so a
    // new step needs a position there too. The listener passes the stage count and not the index,
    // since Rebirth_Do looks the step up by that value.
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const int32_t n = kSteps[i].RewindStageCount;
        const UiBuilder::LabelledButton step =
            UiBuilder::Button(rebirth->Group_Rebirth, "Btn_Rebirth_" + std::to_string(n),
                              {{0, l.StepY[i]}, l.StepSize}, l.FontSize, kStepSprite);
        step.label->text = "-" + std::to_string(n);
        step.button->onClick.AddListener([rebirth, n] { rebirth->Rebirth_Do(n); });
    }
    const UiBuilder::LabelledButton close =
        UiBuilder::Button(rebirth->Group_Rebirth, "Btn_Close", l.Close, l.FontSize, kButtonSprite);
    close.label->text = kCloseText;
    close.button->onClick.AddListener([rebirth] { rebirth->Group_Rebirth->SetActive(false); });

    rebirth->RebirthPopup = UiBuilder::Panel(root, "RebirthPopup", l.Popup, kPopupSprite)->gameObject();
    rebirth->RebirthPopupText =
        UiBuilder::Label(rebirth->RebirthPopup, "RebirthPopupText", l.PopupText, l.FontSize);
    const UiBuilder::LabelledButton yes =
        UiBuilder::Button(rebirth->RebirthPopup, "Btn_Yes", l.Yes, l.FontSize, kButtonSprite);
    LocalizationUpdateComponentText::BindLabel("UI_DEFAULT_112", yes.label);
    yes.button->onClick.AddListener([rebirth] { rebirth->Rebirth_Yes(); });
    const UiBuilder::LabelledButton no =
        UiBuilder::Button(rebirth->RebirthPopup, "Btn_No", l.No, l.FontSize, kButtonSprite);
    LocalizationUpdateComponentText::BindLabel("UI_DEFAULT_111", no.label);
    no.button->onClick.AddListener([rebirth] { rebirth->RebirthPopup->SetActive(false); });

    rebirth->Group_Rebirth->SetActive(false);
    rebirth->RebirthPopup->SetActive(false);
    return rebirth;
}

// The flag reads the opposite way to what one may expect: while it is true the package is still
// unbought and the smaller cap applies.
int32_t RebirthSystem::DailyCap(const PlayerSaveData& data) {
    return data.one_comandepackage ? NetConst::RebirtCountCommandPackPurchaseFalse
                                   : NetConst::RebirtCountCommandPackPurchaseTrue;
}

// The count is tested before anything is shown, so a used-up day leaves the panel closed. A
// running cooldown does not stop the panel from opening; that is tested once a step is chosen.
void RebirthSystem::Init() {
    const PlayerSaveData& record = PlayerData::Record();
    if (record.dr_dailyRebirthCount < 1) {
        Notice::Required().Set(NoticeType::OneButton, Localization::GetText(kNoneLeftKey));
        return;
    }
    Group_Rebirth->SetActive(true);
    slider_Progress->SetRange(0, kProgressMax);
    slider_Progress->SetValue(static_cast<float>(record.stage));
    // The fill picture is separate from the slider and has to be set by hand: stage 250 on the
    // range 0 to 1000 fills a quarter.
    progressFill_->fillAmount = slider_Progress->normalizedValue();
    // All three are stopped first, because the stage may have moved to another band since the
    // panel was last open.
    for (engine::ParticleSystem* effect : {ps_100, ps_500, ps_1000}) effect->Stop();
    const int32_t stage = record.stage;
    // The bands are open below and closed above, like the test in Rebirth_Do: stage 100 plays
    // nothing, 101 to 500 plays ps_100, 501 to 1000 plays ps_500, and 1001 upward plays ps_1000.
    // The lit effect thus marks the largest step on offer.
    if (stage > kSteps[0].RewindStageCount && stage <= kSteps[1].RewindStageCount) ps_100->Play();
    if (stage > kSteps[1].RewindStageCount && stage <= kSteps[2].RewindStageCount) ps_500->Play();
    if (stage > kSteps[2].RewindStageCount) ps_1000->Play();
    // Forgets the step of an earlier visit, so that a confirm needs a fresh choice.
    data = RebirthStep{};
}

void RebirthSystem::Rebirth_Do(int32_t n) {
    const PlayerSaveData& record = PlayerData::Record();
    const RebirthStep* step = FindStep(n);
    // The stage must be strictly beyond n, so that at least stage 1 remains: from 501 the 500 step
    // leads to 1, while at 500 it is refused. An n outside kSteps gets neither popup nor message.
    if (step != nullptr && record.stage > n) {
        data = *step;
        OpenGroup_AdsNotice();
    } else if (step != nullptr) {
        Tell(GameUtil::ReplaceCount(n, Localization::GetText(kBelowStageKey)));
    }
    // Written from `data` and not from n, so after a refused step the text still describes the
    // last accepted choice, or zeros when there is none.
    RebirthPopupText->text = TextFormat::Fill(
        "{0}\n{1}",
        {TextFormat::Fill(Localization::GetText(kRewindKey),
                          {TextFormat::Fill(kHighlight, {std::to_string(data.RewindStageCount)})}),
         TextFormat::Fill(Localization::GetText(kSoulsKey),
                          {TextFormat::Fill(kHighlight, {std::to_string(data.GetSoul)})})});
}

void RebirthSystem::OpenGroup_AdsNotice() {
    const PlayerSaveData& record = PlayerData::Record();
    // Only the kReady text opens the popup. RefreshAdsRemainCount writes it back to the record
    // once the cooldown has run out.
    if (record.dr_dailyRebirthTime == kReady) {
        RebirthPopup->SetActive(true);
    } else if (const int64_t left = CooldownLeft(record); left > 0) {
        Tell(TextFormat::Fill(Localization::GetText(kCoolingDownKey), {CooldownClock(left)}));
    }
}

void RebirthSystem::Rebirth_Yes() {
    PlayerSaveData& record = PlayerData::Record();
    // The popup may have been opened without a step, or stayed open while the day's count ran out.
    const bool stepChosen = FindStep(data.RewindStageCount) != nullptr;
    // Everything is tested again because time may have passed since the popup opened, above all
    // when Update takes a queued confirm. A cleared choice fails here too, since no step has 0
    // stages.
    if (!stepChosen || record.stage <= data.RewindStageCount || record.dr_dailyRebirthCount < 1 ||
        CooldownLeft(record) > 0) {
        engine::Log::Warning("RebirthSystem: the chosen rebirth can no longer be taken");
        yesQueued_ = false;
        RebirthPopup->SetActive(false);
        return;
    }
    // The confirm is kept while the popup stays open and taken once the stage runs (Update).
    yesQueued_ = !StageTakesRebirth();
    if (yesQueued_) {
        engine::Log::Info("RebirthSystem: the rebirth waits for the stage to run");
        return;
    }
    // A copy, because `data` is cleared below while the log event at the end still needs the step.
    const RebirthStep taken = data;
    record.stage -= taken.RewindStageCount;
    ReActUI::Required().ReAct_Soul(taken.GetSoul);
    GetItemPopup::Required().PushQueue(
        GetItemPopup::Make_Gid(Localization::GetText(kSoulNameKey), std::string(kSoulIcon),
                               GameUtil::SoulText(taken.GetSoul), Localization::GetText(kRebornKey), ""));
    PlayerCombat::Required().INIT_STAGE(record.stage);  // its stage start saves the record
    data = RebirthStep{};
    // The cooldown starts from server time. Without a clock the stored time stays as it is and no
    // new cooldown begins, but the rebirth still counts against the day.
    if (const std::optional<platform::DateTime> now = Now()) {
        record.dr_dailyRebirthTime = now->ToInvariantText();
    }
    // The clamp also pulls a count above the cap down to it: with a cap of 15, a stored 15 becomes
    // 14 and a stored 20 becomes 15.
    record.dr_dailyRebirthCount = std::clamp(record.dr_dailyRebirthCount - 1, 0, DailyCap(record));
    RebirthPopup->SetActive(false);
    Group_Rebirth->SetActive(false);
    if (links.logEvent) links.logEvent("Rebirth " + std::to_string(taken.RewindStageCount));
}

void RebirthSystem::RefreshAdsRemainCount() {
    // Set before the early returns, so that each outcome waits a full interval for the next
    // refresh.
    time = kRefreshSeconds;
    PlayerSaveData& record = PlayerData::Record();
    const bool ready = record.dr_dailyRebirthTime == kReady;
    // The used-up text waits for kReady, so after the day's last rebirth the cooldown clock is
    // shown first.
    if (ready && record.dr_dailyRebirthCount < 1) {
        remainCountUI->text = TextFormat::Fill(Localization::GetText(kUsedUpKey), {});
        spt_RewardRebirth_Video->color = kGrey;
        return;
    }
    const int64_t left = ready ? 0 : CooldownLeft(record);
    // CooldownLeft also gives 0 for a stored time that cannot be read, so such a record goes back
    // to kReady here instead of blocking rebirths.
    if (left < 1) {
        record.dr_dailyRebirthTime = kReady;
        ShowCount(record);
        return;
    }
    remainCountUI->text = CooldownClock(left);
    spt_RewardRebirth_Video->color = kGrey;
}

void RebirthSystem::ShowCount(const PlayerSaveData& record) {
    remainCountUI->text = CountText(record);
    spt_RewardRebirth_Video->color = engine::Color::white();
}

void RebirthSystem::Update() {
    if (GrowthServices::PanelsPaused()) return;
    // The popup's No button only hides the popup, so the waiting confirm is dropped here. This has
    // to come before the next line, or a cancelled rebirth would still be taken.
    if (yesQueued_ && !RebirthPopup->activeSelf()) yesQueued_ = false;
    if (yesQueued_ && StageTakesRebirth()) Rebirth_Yes();
    // While panels are paused neither this countdown nor a waiting confirm moves on, as the method
    // returns at its top.
    if (time > 0) {
        time -= engine::Time::deltaTime();
        return;
    }
    RefreshAdsRemainCount();
}

std::optional<platform::DateTime> RebirthSystem::Now() const {
    if (!links.serverNow) {
        engine::Log::Error("RebirthSystem: there is no server clock; the rebirth cooldown does not run");
        return std::nullopt;
    }
    return links.serverNow();
}

int64_t RebirthSystem::CooldownLeft(const PlayerSaveData& record) const {
    // Tested first, so that without a cooldown there is nothing to parse and a missing clock logs
    // no error.
    if (record.dr_dailyRebirthTime == kReady) return 0;
    const platform::Result<platform::DateTime> last =
        platform::DateTime::ParseInvariantText(record.dr_dailyRebirthTime);
    const std::optional<platform::DateTime> now = Now();
    if (!last || !now) return 0;
    // Stored time plus the cooldown, minus now: 4 seconds after a rebirth 10 - 4 = 6 are left, and
    // after 12 seconds the -2 becomes 0.
    return std::max<int64_t>(0, last.Value().AddSeconds(kCooldownSeconds).SecondsSince(*now));
}
