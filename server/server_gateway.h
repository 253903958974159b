#pragma once
// What the server link asks of the start-up controller above it (GameInitialize): the build it reports
// to the server, and the title-screen notice, hints and button actions its failure handling uses.

#include <cstdint>
#include <functional>
#include <string>

#include "server/server_type.h"

class ServerGateway {
  public:
    using Action = std::function<void()>;
    // Sent as "bundlecode" while no gateway is in the scene.
    static constexpr int32_t kDefaultBundleVersionCode = 100;

    // The gateway of the running scene, or nullptr before one has woken.
    static ServerGateway* Current() { return current_; }
    static void SetCurrent(ServerGateway* gateway) { current_ = gateway; }

    virtual ~ServerGateway() {
        if (current_ == this) current_ = nullptr;
    }

    virtual ServerType serverKind() const = 0;
    virtual int32_t bundleCode() const = 0;
    // The signed-in platform account's display name ("NickName").
    virtual std::string DisplayName() const = 0;

    // The title notice: plain texts (already localised) and the two buttons' actions.
    virtual void SetNotice(std::string text, std::string confirmText, Action confirm, std::string exitText,
                           Action exit) = 0;
    virtual void SetGatewayState(std::string text) = 0;
    // Shows the title screen's hint that an update exists.
    virtual void ShowUpdateHint() = 0;
    // Plays the title dissolve overlay fully, reversed (the other-device exit).
    virtual void PlaySwipeDissolve() = 0;
    virtual void PauseCombat() = 0;

    virtual void Action_ApplicationQuit() = 0;
    virtual void Action_LinkUpdateGooglePlay() = 0;
    virtual void Action_SetActiveStartLoginType() = 0;

  protected:
    ServerGateway() = default;

  private:
    static inline ServerGateway* current_ = nullptr;
};
