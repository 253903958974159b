#pragma once
// Reports to the game server that nobody waits for: free-form text logs (live server only) and one
// sales statistics record per store purchase. Replies only reach the debug log; receipts never do.
//   ToastManger::Required().SendCountSalesLogData(card, receipt);

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/link.h"
#include "engine/component.h"
#include "engine/singleton.h"
#include "platform/http_client.h"
#include "server/server_type.h"

struct ShopCard;

class ToastManger : public engine::Component, public engine::Singleton<ToastManger> {
  public:
    static constexpr std::string_view kGuest = "Guest";
    // What a debug log line shows in place of a receipt.
    static constexpr std::string_view kReceiptWithheld = "receipt withheld";

    // The build and the player as the reports name them; the start-up fills these in.
    struct Links {
        engine::Link<std::string()> projectVersion{"ToastManger.projectVersion"};
        engine::Link<std::string()> loginType{"ToastManger.loginType"};
    } links;

    void SendToastLog(std::string_view type, std::string_view text);
    void SendCountSalesLogData(const ShopCard& card, std::string_view receipt);

    // What the forms are made of besides their arguments.
    struct Context {
        ServerType serverType = ServerType::Test;
        int32_t bundleCode = 0;
        std::string projectVersion;
        std::string loginType;
        std::string userId;
        std::string userAesId;
        std::string dateTime;  // the offset server time as the default date-and-time text
    };
    static platform::Form ToastLogForm(std::string_view type, std::string_view text, const Context& context);
    static platform::Form SalesLogForm(const ShopCard& card, std::string_view receipt,
                                       const Context& context);
    // The sales line with its receipt part; the debug log gets it with kReceiptWithheld instead.
    static std::string SalesDbLog(const ShopCard& card, std::string_view receipt, const Context& context);
    // What a guest purchase of the product reports as its price; 0 for a value with no price.
    static int32_t GuestPrice(int32_t productId);

  private:
    Context CurrentContext() const;
    void Post(std::string_view path, const platform::Form& form, std::string tag);
};
