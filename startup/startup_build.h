#pragma once
// The start-up folder's part of the assembled game: the title screen with its notice, the network
// cover, the analytics bridge, the settings panel and the offerwall button; it answers the questions
// of the folders below about the start-up (is the title still showing, who is signed in, is the app
// away) and gives the recovery panel the title notice and the support mail.

#include <functional>
#include <memory>
#include <string>

#include "platform/analytics.h"
#include "platform/local_sign_in.h"
#include "shell/ui_layers.h"

namespace engine {
class Camera;
}

class GameInitialize;
class GameSetting;
class LocalizationUpdateComponentText;
class PlayerCombat;
class PlayerData;
class ReActUI;
class RecorverySystem;
class ToastManger;
class WB_TAB;

class StartupBuild {
  public:
    // What the front end supplies.
    struct Services {
        std::shared_ptr<platform::LocalSignIn> signIn;
        std::string deviceId;
        std::function<void()> quit;
        // The desktop's link opener and clipboard.
        std::function<void(const std::string&)> openUrl;
        std::function<void(const std::string&)> setClipboard;
        platform::Analytics* analytics = nullptr;  // outlives the game
        // The login started as soon as the title lets it (the headless player's); empty waits for a tap.
        std::string autoLogin;
    };
    // The parts of the folders below whose questions the start-up answers.
    struct Askers {
        ReActUI& hud;
        LocalizationUpdateComponentText& texts;
        PlayerCombat& combat;
        WB_TAB& worldBossTab;
        ToastManger& toast;
        RecorverySystem& recovery;
        PlayerData& player;
        engine::Camera& mainCamera;
    };

    struct Made {
        GameInitialize* init;
        GameSetting* setting;
        // Sends an analytics event named by the text (the player's id in front).
        std::function<void(const std::string&)> logEvent;
    };

    static Made Build(const UiLayers& layers, Services services, const Askers& askers);

  private:
    static void AnswerBelow(GameInitialize* init, const Askers& askers);
    static GameSetting* BuildSettings(const UiLayers& layers, GameInitialize* init, const Services& services,
                                      const Askers& askers);
};
