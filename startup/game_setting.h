#pragma once
// The settings panel of the main screen (the Group_Setting window): the version line, the music and
// sound switches, the account button, the automatic potion switches, the copy of the user id, the
// support mail and the maker's other games. It also takes the platform's pause notices: combat stops
// while the app is away, and on return the server time is asked again and the away reward paid.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/link.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "startup/support_links.h"
#include "state/pref_keys.h"
#include "state/setting_data.h"

class GameInitialize;
class LocalizationUpdateComponentText;

class GameSetting : public engine::Component, public engine::Singleton<GameSetting> {
  public:
    static constexpr int kAutoItems = static_cast<int>(PrefKeys::AutoItem.size());
    static constexpr int kAutoItemOn = 1;
    // The device's copy of the music and sound switches (1 on, 0 off), so that the title honours
    // them before the player's record is loaded.
    static constexpr std::string_view kMusicPrefKey = PrefKeys::Music;
    static constexpr std::string_view kSoundPrefKey = PrefKeys::Sound;

    // Makes the panel under `parent` (the windows layer), hidden, for the start-up controller `init`;
    // its fixed labels are bound to the text refresher.
    static GameSetting* Create(engine::GameObject* parent, GameInitialize& init, SupportLinks support,
                               LocalizationUpdateComponentText& texts);

    // Puts the account button in the state of the login kind and applies the sound switches.
    void Init();
    // The switch buttons: the record and the device's copy take the new value, and it applies at once.
    void Button_SFX_OnOff();
    void Button_BGM_OnOff();
    // Turns the automatic use of potion i (0 to 2) on or off.
    void SetAutoItem(int i);
    // Shows the three automatic potion switches as the preferences hold them.
    void RefreshAutoItem();
    // Shows the music and sound switches as the record holds them.
    void ShowSoundSwitches();
    void OnCopyIDClick();
    // Opens the support mail; nothing but a log line when no support address is set.
    void Inquiry();
    // Opens the maker's other games; nothing but a log line when no link is set.
    void MoreGames();
    // Writes the version line into every label of Text_VersionList.
    void ShowVersionLine();
    // The account button's label for the login kind (unchanged when none is set).
    void ShowAccountLabel();

    // The platform's pause notice: true when the app leaves the foreground, false when it returns.
    // A repeat of the current state is ignored.
    void OnApplicationPause(bool pause);

    std::string spt_on = "Switch_On";
    std::string spt_off = "Switch_Off";
    engine::Image* toggle_SFX = nullptr;
    engine::Image* toggle_BGM = nullptr;
    engine::GameObject* GuestNoticeText = nullptr;
    engine::Button* Btn_GoogleLogin = nullptr;
    engine::Text* Text_GoogleLogin = nullptr;
    std::vector<engine::Text*> Text_VersionList;
    std::array<engine::Image*, kAutoItems> AutoItemList_GrayScale{};
    std::array<engine::Text*, kAutoItems> AutoItemList_Text{};
    engine::GameObject* Group_Setting = nullptr;

    bool bPaused = false;
    std::string SavePausedTime;  // "yyMMddHHmmss"

    struct Links {
        // The system clipboard and the system browser or mail program.
        engine::Link<void(const std::string&)> setClipboard{"GameSetting.setClipboard"};
        engine::Link<void(const std::string&)> openUrl{"GameSetting.openUrl"};
        // The device texts of the support mail.
        engine::Link<std::string()> deviceModel{"GameSetting.deviceModel"};
        engine::Link<std::string()> deviceOs{"GameSetting.deviceOs"};
        // Takes the ad service's listener off before a sign-out.
        engine::Link<void()> adsListenerRemove{"GameSetting.adsListenerRemove"};
    } links;

  protected:
    // The device's sound switches, before anything plays.
    void Awake() override;
    void Start() override;
    // While the app is away combat stays stopped, whatever ends another pause meanwhile.
    void LateUpdate() override;

  private:
    void BuildPanel(LocalizationUpdateComponentText& texts);
    // A label and its switch; gives the switch's own label, which shows its state.
    engine::Text* BuildSoundRow(const char* name, const char* labelKey, float y, engine::Image*& toggle,
                                void (GameSetting::*action)(), LocalizationUpdateComponentText& texts);
    void BuildAutoItems(LocalizationUpdateComponentText& texts);
    void BuildAccountAndLinks(LocalizationUpdateComponentText& texts);
    // The record's switches from the device's copy, where it has one.
    void TakeDeviceSoundSettings() const;
    // Inverts one switch of the record and of the device's copy, and applies it.
    void FlipSoundSwitch(bool SettingData::*on, std::string_view prefKey);
    void ShowAutoItem(int i, bool on);
    void AskSignOut();
    void AskAccountSwitch();
    void SignOutToTitle();
    engine::Sequence ResumeTimeRoutine();

    GameInitialize* init_ = nullptr;
    SupportLinks support_;
    engine::Text* sfxState_ = nullptr;
    engine::Text* bgmState_ = nullptr;
    // Whether combat was held by something else (a notice, the recovery panel, a dungeon sequence)
    // when the app left, and the start-up's count of pauses then.
    bool heldBefore_ = false;
    int pauseRequestsAtPause_ = 0;
};
