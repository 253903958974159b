/*
 * Turns texts into event names that carry the player's id and passes them to the analytics
 * service, discarding the send result except for the login event. Events go through service_
 * alone; app only records that Start found a service.
 */
#include "startup/analytics_event_bridge.h"

#include <string>

#include "engine/log.h"
#include "state/player_data.h"

namespace {

std::string PlayerId() {
    return PlayerData::Required().UserID();
}

}  // namespace

void AnalyticsEventBridge::Start() {
    if (service_ == nullptr) {
        engine::Log::Error("analytics: no service available");
        return;
    }
    app = service_;
    engine::Log::Info("analytics: ready");
}

void AnalyticsEventBridge::Send(const std::string& name) {
    // Events are handed over ready or not; a failure to send is no concern of the caller.
    if (service_ != nullptr) (void)service_->LogEvent(name);
}

// The id is read before Send tests the service, so PlayerData is looked up even for an event that
// is then dropped.
void AnalyticsEventBridge::Log_EventWithAStringParameter(std::string_view text) {
    Send("[" + PlayerId() + "]" + std::string(text));
}

void AnalyticsEventBridge::Log_ErrorEventSend(std::string_view text) {
    Send("[ERROR][" + PlayerId() + "]" + std::string(text));
}

void AnalyticsEventBridge::Log_EventLogin() {
    if (service_ == nullptr) return;
    if (const auto sent = service_->LogEvent(kLoginEvent); !sent) {
        engine::Log::Error("analytics: login event: " + sent.Error());
    }
}
