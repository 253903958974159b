/*
 * Assembles the shop's objects in order: missing services are filled in, the store link is made,
 * then the window with its list and strips, and last the ads and the offerwall glue. No card is
 * made here; ItemTable receives the strips and two callbacks, one that makes a card in a strip and
 * one that redraws a card and lays the list out again. A card's purchase goes to IAP or, when paid
 * in diamonds, to PurchaseReward.
 */
#include "shop/shop_scene.h"

#include "engine/player_prefs.h"
#include "platform/local_in_app_store.h"
#include "platform/local_rewarded_video.h"
#include "platform/logging_offerwall.h"
#include "shell/localization_update_component_text.h"
#include "shell/menu_bar.h"
#include "shell/notice.h"
#include "shop/iap.h"
#include "shop/purchase_reward.h"
#include "shop/shop_card_layout.h"
#include "shop/shop_layout.h"
#include "state/item_table.h"
#include "state/ui_builder.h"

namespace {

// The desktop store's confirm step: the player says yes or no in the message box.
void AskWithMessageBox(const std::shared_ptr<platform::LocalInAppStore>& store) {
    // The store owns this callback, so a shared pointer captured in it would keep the store alive
    // for ever; the weak one avoids that circle.
    std::weak_ptr<platform::LocalInAppStore> weak = store;
    store->onConfirmAsked = [weak](const std::string& productId) {
        if (weak.expired()) return;
        Notice& notice = Notice::Required();
        notice.Set(NoticeType::TwoButton, "Local store: buy " + productId + "?");
        notice.YES->onClick.AddListener([weak] {
            // The box may be answered after the store is gone, in which case the answer does
            // nothing.
            if (auto s = weak.lock()) s->Confirm();
        });
        notice.CANCLE->onClick.AddListener([weak] {
            if (auto s = weak.lock()) s->Decline();
        });
    };
}

// A card's purchases: the store's for store products, the delivery for diamond cards.
ShopCardReceiver::Purchases CardPurchases() {
    // IAP is looked up at the click, not when the card is made.
    return {[](std::string_view productId) { IAP::Required().BuyProduct(productId); },
            [](const ShopCard& card) { PurchaseReward::GiveCard(card, std::nullopt); }};
}

}  // namespace

void ShopScene::FillStandIns(Services& services) {
    if (services.store == nullptr) {
        // The store keeps its file in the data folder, beside the device's preferences.
        const std::filesystem::path folder = engine::PlayerPrefs::FilePath().parent_path();
        auto local = folder.empty() ? std::make_shared<platform::LocalInAppStore>()
                                    : std::make_shared<platform::LocalInAppStore>(folder);
        AskWithMessageBox(local);
        services.store = local;
    }
    if (services.video == nullptr) services.video = std::make_shared<platform::LocalRewardedVideo>();
    if (services.attribution == nullptr)
        services.attribution = std::make_shared<platform::LoggingAttribution>();
    if (services.offerwall == nullptr) services.offerwall = std::make_shared<platform::LoggingOfferwall>();
}

ShopScene::Components ShopScene::Build(engine::GameObject* canvas, Services services, engine::GameObject* hud,
                                       engine::GameObject* popups) {
    FillStandIns(services);
    Components made{};
    made.iap = IAP::Create(canvas, services.store);

    made.Group_Shop = UiBuilder::Panel(canvas, "Group_Shop", MenuBar::kWindow, "Panel_Window")->gameObject();
    MenuBar::AddCloseButton(made.Group_Shop);
    // The cards are made at the entry from the table's rows into the strips (the main screen build).
    auto* layout = made.Group_Shop->AddComponent<ShopCardLayout>();
    layout->list = UiBuilder::Scroll(made.Group_Shop, "ShopList",
                                     ShopLayout::Shipped().window.List.In(MenuBar::kWindow.size));
    const char* stripNames[] = {"pivot_PI_Package", "pivot_PI_Dia", "pivot_PI_Cloth", "pivot_PI_Pet",
                                "pivot_PI_Soul"};
    // The strip order is the display order, since ShopCardLayout walks the array from the front;
    // it must also match the ItemTable assignments below.
    for (size_t i = 0; i < layout->strips.size(); ++i) {
        engine::GameObject* strip = canvas->scene()->CreateObject(stripNames[i], layout->list->content);
        // Anchored at the top centre, the origin ShopCardLayout counts from: columns spread to
        // both sides and rows go down into negative y.
        strip->transform().SetAnchor({0.5f, 1});
        layout->strips[i] = strip;
    }
    ItemTable& table = ItemTable::Required();
    table.pivot_PI_Package = layout->strips[0];
    table.pivot_PI_Dia = layout->strips[1];
    table.pivot_PI_Cloth = layout->strips[2];
    table.pivot_PI_Pet = layout->strips[3];
    table.pivot_PI_Soul = layout->strips[4];
    // The position stays zero because Layout places the card later.
    table.template_ShopCardReceiver = [](engine::GameObject* strip, const ShopCard& card) {
        return ShopCardReceiver::Create(strip, card, {}, CardPurchases())->gameObject();
    };
    // Lays out at once rather than waiting for LateUpdate, which runs only while the window shows.
    table.initShopCard = [layout](engine::GameObject* card) {
        card->GetComponent<ShopCardReceiver>()->Init();
        layout->Layout();
    };
    made.Group_Shop->SetActive(false);

    made.ads = Ads::Create(hud ? hud : canvas, services.video, services.ads, popups ? popups : canvas);
    made.offerwall = OfferwallManager::Create(canvas, services.attribution, services.offerwall);
    return made;
}
