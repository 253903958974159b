/*
 * Builds the hidden settings window and answers its buttons. The player's record holds the music
 * and sound switches, with a copy in the device preferences, while the potion switches are read
 * from and written to the preferences alone. A click on a switch changes the stored value first
 * and then redraws the widget. Create has to run before Start or Init, because those use the
 * controller and the widgets it sets up. Init then gives the account button its label and action
 * for the login kind, and both account actions wait for a YES in a notice.
 */
#include "startup/game_setting.h"

#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "server/server_time.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "shell/notice.h"
#include "shell/sound.h"
#include "startup/game_initialize.h"
#include "startup/startup_layout.h"
#include "state/player_data.h"
#include "state/pref_keys.h"
#include "state/ui_builder.h"

// Sections: the panel's objects, the account button, the switches, the support links. The pause
// notices are in game_setting_pause.cpp.

namespace {

// The keys from here to kOffKey are looked up with GetText at the moment of use. The potion names,
// and the keys from kTitleKey to kMoreGamesKey, are bound to their labels instead.
constexpr const char* kVersionKey = "UI_DEFAULT_003";
constexpr const char* kLinkAccountKey = "UI_DEFAULT_133";
constexpr const char* kSignOutKey = "UI_DEFAULT_134";
constexpr const char* kAskSignOutKey = "UI_NOTICE_006";
constexpr const char* kAskSwitchKey = "UI_NOTICE_007";
constexpr const char* kOnKey = "UI_ETC_073";
constexpr const char* kOffKey = "UI_ETC_074";
// Entry i names the potion whose switch is stored under PrefKeys::AutoItem[i], so both lists must
// keep the same order. If the preference list grows, add a name here too: the array would still
// compile with a null key in the new place.
constexpr std::array<const char*, GameSetting::kAutoItems> kPotionNameKeys = {"UI_ETC_104", "UI_ETC_105",
                                                                              "UI_ETC_106"};
constexpr const char* kTitleKey = "UI_SETTING_001";
constexpr const char* kMusicKey = "UI_SETTING_002";
constexpr const char* kSoundKey = "UI_SETTING_003";
constexpr const char* kAutoItemsKey = "UI_SETTING_004";
constexpr const char* kGuestNoteKey = "UI_SETTING_005";
constexpr const char* kCopyIdKey = "UI_SETTING_006";
constexpr const char* kInquiryKey = "UI_SETTING_007";
constexpr const char* kMoreGamesKey = "UI_SETTING_008";
constexpr const char* kCloseText = "X";

// A deep yellow that reads on the switch's light ground.
constexpr engine::Color kYellow{0.8f, 0.55f, 0, 1};
// Colours the state word of a potion switch that is off; kYellow marks one that is on.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

constexpr const char* kPanelSprite = "Panel_Setting";
constexpr const char* kButtonSprite = "Btn_Setting";
constexpr const char* kAutoItemSprite = "Btn_AutoPotion";

std::string OnOffText(bool on) {
    return Localization::GetText(on ? kOnKey : kOffKey);
}

// Runs after the record's sound switches have been brought up to date, in Awake, Init and
// FlipSoundSwitch alike.
void ApplySound() {
    Sound::Required().Init();
}

// A label of one text key, redrawn when the language changes.
engine::Text* FixedLabel(engine::GameObject* parent, const std::string& name, UiBuilder::Box box, int font,
                         const char* key, LocalizationUpdateComponentText& texts) {
    engine::Text* label = UiBuilder::Label(parent, name, box, font);
    texts.Bind(key, label);
    return label;
}

}  // namespace

// ---- The panel's objects ------------------------------------------------------------------------------

GameSetting* GameSetting::Create(engine::GameObject* parent, GameInitialize& init, SupportLinks support,
                                 LocalizationUpdateComponentText& texts) {
    engine::GameObject* root = parent->scene()->CreateObject("GameSetting", parent);
    auto* setting = root->AddComponent<GameSetting>();
    // Only the address is kept, so the controller must outlive the panel: the version line, the
    // account button and the support mail read it later.
    setting->init_ = &init;
    setting->support_ = std::move(support);
    setting->BuildPanel(texts);
    return setting;
}

// The window object comes first because the rows, buttons and labels are made under it. Hiding it
// comes last, after the switches show their first state.
void GameSetting::BuildPanel(LocalizationUpdateComponentText& texts) {
    const StartupLayout::Settings& l = StartupLayout::Shipped().settings;
    Group_Setting = UiBuilder::Panel(gameObject(), "Group_Setting", l.Window, kPanelSprite)->gameObject();
    MenuBar::KeepAbove(Group_Setting);
    FixedLabel(Group_Setting, "Text_SettingTitle", l.Title, l.TitleFontSize, kTitleKey, texts);
    const UiBuilder::LabelledButton close =
        UiBuilder::Button(Group_Setting, "Btn_SettingClose", l.Close, l.RowFontSize, kButtonSprite);
    close.label->text = kCloseText;
    // Closing only hides the window, so its widgets and the pointers to them stay valid for the
    // next opening.
    close.button->onClick.AddListener([this] { Group_Setting->SetActive(false); });
    Text_VersionList.push_back(UiBuilder::Label(Group_Setting, "Text_Version", l.Version, l.SmallFontSize));

    bgmState_ = BuildSoundRow("BGM", kMusicKey, l.MusicRowY, toggle_BGM, &GameSetting::Button_BGM_OnOff, texts);
    sfxState_ = BuildSoundRow("SFX", kSoundKey, l.SoundRowY, toggle_SFX, &GameSetting::Button_SFX_OnOff, texts);
    BuildAutoItems(texts);
    BuildAccountAndLinks(texts);
    // Needs both rows built: it writes through toggle_BGM, toggle_SFX and the two state labels
    // without a null check.
    ShowSoundSwitches();
    Group_Setting->SetActive(false);
}

// Fills the caller's image pointer through the reference and returns the button's label, so that
// ShowSoundSwitches can redraw both. The action is a member function pointer, which lets one
// builder serve both rows.
engine::Text* GameSetting::BuildSoundRow(const char* name, const char* labelKey, float y,
                                         engine::Image*& toggle, void (GameSetting::*action)(),
                                         LocalizationUpdateComponentText& texts) {
    const StartupLayout::Settings& l = StartupLayout::Shipped().settings;
    FixedLabel(Group_Setting, std::string("Text_") + name, {{l.RowLabelX, y}, l.RowLabelSize}, l.RowFontSize,
               labelKey, texts);
    const UiBuilder::LabelledButton button = UiBuilder::Button(
        Group_Setting, std::string("Btn_") + name, {{l.SwitchX, y}, l.SwitchSize}, l.ButtonFontSize, spt_on);
    toggle = button.button->gameObject()->GetComponent<engine::Image>();
    button.button->onClick.AddListener([this, action] { (this->*action)(); });
    return button.label;
}

void GameSetting::BuildAutoItems(LocalizationUpdateComponentText& texts) {
    const StartupLayout::Settings& l = StartupLayout::Shipped().settings;
    FixedLabel(Group_Setting, "Text_AutoItemTitle", l.AutoItemsTitle, l.RowFontSize, kAutoItemsKey, texts);
    for (int i = 0; i < kAutoItems; ++i) {
        // Centres the row on x = 0: with a step of 100 the three buttons stand at -100, 0 and 100.
        // The 1 is the middle index of three, so another count needs another offset.
        const float x = l.AutoItemStep * static_cast<float>(i - 1);
        const UiBuilder::LabelledButton button =
            UiBuilder::Button(Group_Setting, "Btn_AutoItem" + std::to_string(i),
                              {{x, l.AutoItemRowY}, l.AutoItemSize}, l.ButtonFontSize, kAutoItemSprite);
        engine::GameObject* object = button.button->gameObject();
        // The button's own label names the potion; a second one shows the switch.
        button.label->transform().SetAnchoredPosition(l.AutoItemName.position);
        button.label->transform().SetSize(l.AutoItemName.size);
        button.label->fontSize = l.SmallFontSize;
        texts.Bind(kPotionNameKeys[static_cast<size_t>(i)], button.label);
        AutoItemList_GrayScale[static_cast<size_t>(i)] = object->GetComponent<engine::Image>();
        AutoItemList_Text[static_cast<size_t>(i)] =
            UiBuilder::Label(object, "Text_AutoItem" + std::to_string(i), l.AutoItemState, l.ButtonFontSize);
        // Captures i by value, so each button keeps its own index after the loop has ended.
        button.button->onClick.AddListener([this, i] { SetAutoItem(i); });
    }
    // Comes after the loop because it writes to the image and state label of every potion switch.
    RefreshAutoItem();
}

void GameSetting::BuildAccountAndLinks(LocalizationUpdateComponentText& texts) {
    const StartupLayout::Settings& l = StartupLayout::Shipped().settings;
    const UiBuilder::LabelledButton account =
        UiBuilder::Button(Group_Setting, "Btn_GoogleLogin", l.Account, l.ButtonFontSize, kButtonSprite);
    Btn_GoogleLogin = account.button;
    Text_GoogleLogin = account.label;
    GuestNoticeText =
        FixedLabel(Group_Setting, "GuestNoticeText", l.GuestNote, l.SmallFontSize, kGuestNoteKey, texts)
            ->gameObject();
    // Hidden until Init finds a guest login.
    GuestNoticeText->SetActive(false);

    // The captured references to texts and l serve only while this method runs. The click listener
    // outlives it, so it copies the action pointer and holds nothing else but the panel.
    const auto linkButton = [this, &texts, &l](const char* name, UiBuilder::Box box, const char* key,
                                               void (GameSetting::*action)()) {
        const UiBuilder::LabelledButton made =
            UiBuilder::Button(Group_Setting, name, box, l.ButtonFontSize, kButtonSprite);
        texts.Bind(key, made.label);
        made.button->onClick.AddListener([this, action] { (this->*action)(); });
    };
    linkButton("Btn_CopyID", l.CopyId, kCopyIdKey, &GameSetting::OnCopyIDClick);
    linkButton("Btn_Inquiry", l.Inquiry, kInquiryKey, &GameSetting::Inquiry);
    linkButton("Btn_MoreGames", l.MoreGames, kMoreGamesKey, &GameSetting::MoreGames);
}

// Works from the record and the preferences alone, so it needs neither init_ nor the built
// widgets.
void GameSetting::Awake() {
    TakeDeviceSoundSettings();
    ApplySound();
}

void GameSetting::Start() {
    ShowVersionLine();
}

void GameSetting::ShowVersionLine() {
    const std::string line = Localization::GetText(kVersionKey) + " " +
                             std::string(ServerTypeName(init_->serverType)) + "-" + init_->projectVersion +
                             "-" + std::to_string(init_->BundleVersionCode);
    for (engine::Text* label : Text_VersionList) label->text = line;
}

// ---- The account button -------------------------------------------------------------------------------

void GameSetting::Init() {
    // With a login kind other than these two, the button keeps its label and listeners and the
    // guest note stays as it was; the sound part below still runs.
    const std::string& kind = init_->loginType;
    if (kind == GameInitialize::kLoginGoogle || kind == GameInitialize::kLoginGuest) {
        const bool guest = kind == GameInitialize::kLoginGuest;
        ShowAccountLabel();
        GuestNoticeText->SetActive(guest);
        // Init can run more than once. Without this, listeners would pile up and one click would
        // ask several times, or ask the question of an earlier login kind.
        Btn_GoogleLogin->onClick.RemoveAllListeners();
        // The guest flag is copied at this moment, so a later change of login kind reaches the
        // button only through another Init.
        Btn_GoogleLogin->onClick.AddListener([this, guest] { guest ? AskAccountSwitch() : AskSignOut(); });
    }
    engine::Log::Info("GameSetting Init");
    // Repeats what Awake did, so that the device's values also reach the record as it stands now.
    // It must precede ShowSoundSwitches, which draws from the record.
    TakeDeviceSoundSettings();
    ShowSoundSwitches();
    ApplySound();
}

void GameSetting::ShowAccountLabel() {
    // A Google login is offered the sign-out, a guest the linking of an account.
    const std::string& kind = init_->loginType;
    if (kind == GameInitialize::kLoginGoogle) Text_GoogleLogin->text = Localization::GetText(kSignOutKey);
    if (kind == GameInitialize::kLoginGuest) Text_GoogleLogin->text = Localization::GetText(kLinkAccountKey);
}

void GameSetting::AskSignOut() {
    Notice& notice = Notice::Required();
    notice.Set(NoticeType::TwoButton, Localization::GetText(kAskSignOutKey));
    // Nothing is signed out until YES is pressed; this method only puts the question.
    notice.YES->onClick.AddListener([this] { SignOutToTitle(); });
}

void GameSetting::SignOutToTitle() {
    init_->SignOut();
    links.adsListenerRemove();
    // The loading page goes up and combat is held before the menu windows are hidden; the return
    // to the title is the last step.
    GameInitialize::ShowLoadingPage(true);
    PlayerCombat::Required().isCombatPause = true;
    DrawView_Data::Required().HideMenuWindows();
    engine::Time::SetTargetFrameRate(engine::Time::kDefaultTargetFrameRate);
    init_->BackToTitle();
}

void GameSetting::AskAccountSwitch() {
    Notice& notice = Notice::Required();
    notice.Set(NoticeType::TwoButton, Localization::GetText(kAskSwitchKey));
    notice.YES->onClick.AddListener([this] {
        // Both lines enter the record's log before GuestToGoogle is called: the first gives the
        // time of the attempt, the second the guest account's id as the record holds it then.
        PlayerSaveData& record = PlayerData::Record();
        record.Log.push_back("[" + ServerTime::Required().OffsetTimeText() + "] Guest->Google 전환 시도");
        record.Log.push_back("[Guest계정]" + record.UserAESID);
        init_->GuestToGoogle();
    });
}

// ---- The switches -------------------------------------------------------------------------------------

void GameSetting::TakeDeviceSoundSettings() const {
    PlayerSaveData& record = PlayerData::Record();
    if (engine::PlayerPrefs::HasKey(kMusicPrefKey))
        record.mySettingData.isBGM = engine::PlayerPrefs::GetInt(kMusicPrefKey) != 0;
    if (engine::PlayerPrefs::HasKey(kSoundPrefKey))
        record.mySettingData.isSFX = engine::PlayerPrefs::GetInt(kSoundPrefKey) != 0;
}

// Reads the record and not the preferences, so a change must be in the record before this is
// called.
void GameSetting::ShowSoundSwitches() {
    const SettingData& settings = PlayerData::Record().mySettingData;
    toggle_SFX->sprite = settings.isSFX ? spt_on : spt_off;
    sfxState_->text = OnOffText(settings.isSFX);
    toggle_BGM->sprite = settings.isBGM ? spt_on : spt_off;
    bgmState_->text = OnOffText(settings.isBGM);
}

void GameSetting::Button_SFX_OnOff() {
    FlipSoundSwitch(&SettingData::isSFX, kSoundPrefKey);
}

void GameSetting::Button_BGM_OnOff() {
    FlipSoundSwitch(&SettingData::isBGM, kMusicPrefKey);
}

// The member pointer picks the field, and prefKey must name the same switch, or the record and the
// device would drift apart. With music on, a click makes the field false, stores 0, and then
// redraws and applies.
void GameSetting::FlipSoundSwitch(bool SettingData::*on, std::string_view prefKey) {
    bool& value = PlayerData::Record().mySettingData.*on;
    value = !value;
    engine::PlayerPrefs::SetInt(prefKey, value ? 1 : 0);
    ShowSoundSwitches();
    ApplySound();
}

void GameSetting::SetAutoItem(int i) {
    // Keeps a bad index away from the preference keys and the widget arrays, which are indexed
    // without a check.
    if (i < 0 || i >= kAutoItems) return;
    const std::string_view key = PrefKeys::AutoItem[static_cast<size_t>(i)];
    // Only the exact value 1 counts as on. A stored 0 or 2 reads as off, so the click writes 1 and
    // shows on; a stored 1 becomes 0.
    const bool was = engine::PlayerPrefs::GetInt(key) == kAutoItemOn;
    engine::PlayerPrefs::SetInt(key, was ? 0 : kAutoItemOn);
    ShowAutoItem(i, !was);
}

void GameSetting::RefreshAutoItem() {
    for (int i = 0; i < kAutoItems; ++i)
        ShowAutoItem(i, engine::PlayerPrefs::GetInt(PrefKeys::AutoItem[static_cast<size_t>(i)]) == kAutoItemOn);
}

// Draws the state it is given and stores nothing. The index must already be in range.
void GameSetting::ShowAutoItem(int i, bool on) {
    const auto at = static_cast<size_t>(i);
    // The image's effect runs while the switch is off, hence the inversion.
    AutoItemList_GrayScale[at]->effectEnabled = !on;
    AutoItemList_Text[at]->text = OnOffText(on);
    AutoItemList_Text[at]->color = on ? kYellow : kGrey;
}

// ---- The support links --------------------------------------------------------------------------------

void GameSetting::OnCopyIDClick() {
    // This is the same id that the support mail carries as playerId.
    links.setClipboard(PlayerData::Record().UserID);
}

void GameSetting::Inquiry() {
    if (support_.supportMail.empty()) {
        engine::Log::Warning("support mail: no address is set");
        return;
    }
    // Collected at each click, so the mail carries the present time. The version is joined with a
    // slash here, as in "1.2.0/45", unlike the hyphens of the version line.
    const SupportLinks::MailFacts facts{
        .date = ServerTime::Required().OffsetTimeText(),
        .version = init_->projectVersion + "/" + std::to_string(init_->BundleVersionCode),
        .playerId = PlayerData::Record().UserID,
        .deviceModel = links.deviceModel(),
        .deviceOs = links.deviceOs(),
    };
    links.openUrl(support_.MailtoUrl(facts));
}

void GameSetting::MoreGames() {
    // Checked before the call so that an empty link is not handed to openUrl.
    if (support_.moreGamesLink.empty()) {
        engine::Log::Warning("more games: no link is set");
        return;
    }
    links.openUrl(support_.moreGamesLink);
}
