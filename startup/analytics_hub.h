#pragma once
// Saves the record when the app is closed during play, and forwards purchases to the analytics
// service's transaction report.

#include <string_view>

#include "engine/component.h"
#include "engine/singleton.h"
#include "platform/analytics.h"

class AnalyticsHub : public engine::Component, public engine::Singleton<AnalyticsHub> {
  public:
    static constexpr std::string_view kTransactionEvent = "transaction";

    void SetService(platform::Analytics* service) { service_ = service; }

    // The app is being closed: saves unless combat is paused or the title screen still shows.
    void OnApplicationQuit();
    // Reports the product, amount and currency; the receipt and its signature stay out of analytics.
    void Call_ProductTransaction(std::string_view productId, double amount, std::string_view currency,
                                 std::string_view receipt, std::string_view signature);

    bool quitFlag = false;

  private:
    platform::Analytics* service_ = nullptr;
};
