#pragma once
// The game's bridge to the analytics service: named events prefixed with the player's id, and the
// standard login event. Sending never fails the caller.

#include <string_view>

#include "engine/component.h"
#include "platform/analytics.h"

class AnalyticsEventBridge : public engine::Component {
  public:
    static constexpr std::string_view kLoginEvent = "login";

    // The service the events go to; it must outlive the bridge. Events before one is set are dropped.
    void SetService(platform::Analytics* service) { service_ = service; }

    // "[<UserID>]<text>".
    void Log_EventWithAStringParameter(std::string_view text);
    // "[ERROR][<UserID>]<text>".
    void Log_ErrorEventSend(std::string_view text);
    // The service's standard login event; a failure is logged.
    void Log_EventLogin();

    // The service's handle once it reported itself ready.
    platform::Analytics* app = nullptr;

  protected:
    // Checks that the service is there and keeps it as ready.
    void Start() override;

  private:
    void Send(const std::string& name);

    platform::Analytics* service_ = nullptr;
};
