/*
 * Turns a log text or a purchase into a form and posts it without making the caller wait. Both
 * senders first take one Context snapshot from CurrentContext, then hand it to the static form
 * builders, so player, build and clock values reach the builders as arguments. Post sends the
 * finished form and starts a LogReply sequence that lives on after the sender has returned. The
 * snapshot goes through PlayerData::Required and ServerTime::Required, so the player's data and
 * the server clock are expected to exist before the first report.
 */
#include "server/toast_manger.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/log.h"
#include "engine/sequence.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/sales_data.h"
#include "server/server_gateway.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "state/player_data.h"
#include "state/shop_card.h"

namespace {

// The store prices a guest purchase reports, by product value.
constexpr std::array<int32_t, 14> kGuestPrices = {1200, 3900, 5900,  12000, 12000, 5900,   5900,
                                                  1200, 5900, 12000, 25000, 65000, 119000, 12000};
constexpr std::string_view kEditorValue = "1";

// Type "T", header "H" and text "X" give three lines: T, then [H], then [X].
std::string Bracketed(std::string_view type, std::string_view header, std::string_view text) {
    return std::string(type) + "\n[" + std::string(header) + "]\n[" + std::string(text) + "]";
}

// Both parameters are taken by value because Post returns while this sequence is still waiting;
// the sequence's own frame then keeps the call and the tag alive until the reply arrives.
engine::Sequence LogReply(std::shared_ptr<platform::HttpCall> call, std::string tag) {
    const platform::HttpReply reply = co_await engine::Reply(std::move(call));
    engine::Log::Debug(tag + " reply: " + reply.body);
}

}  // namespace

int32_t ToastManger::GuestPrice(int32_t productId) {
    // The range is checked while the value is still signed, since a negative id cast to size_t
    // would become a huge index. Product 3 gives 12000, while -1 and 14 both give 0.
    if (productId < 0 || productId >= static_cast<int32_t>(kGuestPrices.size())) return 0;
    return kGuestPrices[static_cast<size_t>(productId)];
}

platform::Form ToastManger::ToastLogForm(std::string_view type, std::string_view text,
                                         const Context& context) {
    const std::string header =
        "[BundleVer : " + std::to_string(context.bundleCode) + "]\n[UserID : " + context.userAesId + "]";
    return {{std::string(NetConst::PHP_ALLOWEDFIELD), NetConst::PHP_ALLOWEDKEY()},
            {std::string(NetConst::DATA_KEY_PROJECT_VER), context.projectVersion},
            {std::string(NetConst::DATA_KEY_LOG_BODY), Bracketed(type, header, text)},
            {std::string(NetConst::DATA_KEY_LOG_TYPE), std::string(type)}};
}

std::string ToastManger::SalesDbLog(const ShopCard& card, std::string_view receipt, const Context& context) {
    return "[" + context.userId + "][" + card.objectName + "][" + context.dateTime + "][" +
           std::string(receipt) + "]]";
}

platform::Form ToastManger::SalesLogForm(const ShopCard& card, std::string_view receipt,
                                         const Context& context) {
    const SalesData sales = SalesData::Make(context.dateTime, context.loginType, card.PackageSalesPrice);
    platform::Form form = {
        {std::string(NetConst::PHP_ALLOWEDFIELD), NetConst::PHP_ALLOWEDKEY()},
        {std::string(NetConst::DATA_KEY_PROJECT_VER), context.projectVersion},
        {std::string(NetConst::DATA_KEY_SERVER_TYPE), std::string(ServerTypeName(context.serverType))},
        {std::string(NetConst::DATA_KEY_SALELOG), platform::DumpJson(sales.ToJson())},
        {"SalesDateTime", sales.SalesDateTime},
        {"TotalSales", std::to_string(sales.Google_Sales + sales.Apple_Sales)},
        {"TotalSales Count", std::to_string(sales.Google_Amount + sales.Apple_Amount)},
        {"Google Purchase Count", std::to_string(sales.Google_Amount)},
        {"Google Purchase Total", std::to_string(sales.Google_Sales)},
        {"Apple Purchase Count", std::to_string(sales.Apple_Amount)},
        {"Apple Purchase Total", std::to_string(sales.Apple_Sales)},
        {"SALESDBLOG", SalesDbLog(card, receipt, context)},
    };
    // Only a guest login adds these two fields. Their price comes from the product's table entry,
    // not from the card's PackageSalesPrice that the sales record above is made with.
    if (context.loginType == kGuest) {
        form.push_back({"EditorValue", std::string(kEditorValue)});
        form.push_back({"EditorTotal", std::to_string(GuestPrice(static_cast<int32_t>(card.productID)))});
    }
    return form;
}

void ToastManger::SendToastLog(std::string_view type, std::string_view text) {
    const Context context = CurrentContext();
    // On the test server the text is dropped before any form is built. The sales report has no
    // such check and carries the server type as a field instead.
    if (context.serverType == ServerType::Test) return;
    Post(NetConst::PHP_PATH_TOASTLOGSEND, ToastLogForm(type, text, context), "toast log");
}

void ToastManger::SendCountSalesLogData(const ShopCard& card, std::string_view receipt) {
    // One snapshot serves both the debug line and the form, so the two show the same user and the
    // same time.
    const Context context = CurrentContext();
    engine::Log::Debug(SalesDbLog(card, kReceiptWithheld, context));
    Post(NetConst::PHP_PATH_SALELOG, SalesLogForm(card, receipt, context), "sales log");
}

ToastManger::Context ToastManger::CurrentContext() const {
    Context context;
    // Without a current gateway the server type falls back to the build settings and the bundle
    // code to the default constant, so a report can still be put together.
    const ServerGateway* gateway = ServerGateway::Current();
    context.serverType = gateway != nullptr ? gateway->serverKind() : NetConst::settings.server_type;
    context.bundleCode =
        gateway != nullptr ? gateway->bundleCode() : ServerGateway::kDefaultBundleVersionCode;
    // An unfilled link leaves its text empty. An empty loginType is not kGuest, so such a sales
    // form goes out without the guest fields.
    if (links.projectVersion) context.projectVersion = links.projectVersion();
    if (links.loginType) context.loginType = links.loginType();
    const PlayerData& player = PlayerData::Required();
    context.userId = player.UserID();
    context.userAesId = player.UserAESID();
    context.dateTime = ServerTime::Required().OffsetTimeText();
    return context;
}

void ToastManger::Post(std::string_view path, const platform::Form& form, std::string tag) {
    StartSequence(LogReply(ServerLink::Post(path, form), std::move(tag)));
}
