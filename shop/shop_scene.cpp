#include "shop/shop_scene.h"

#include "engine/player_prefs.h"
#include "platform/local_in_app_store.h"
#include "platform/local_rewarded_video.h"
#include "platform/logging_offerwall.h"
#include "shell/localization_update_component_text.h"
#include "shell/notice.h"
#include "shell/ui_builder.h"
#include "state/item_table.h"

namespace {

constexpr engine::Vector2 kShopPanelSize{720, 1000};
constexpr float kCardGap = 20.0f;

// The desktop store's confirm step: the player says yes or no in the message box.
void AskWithMessageBox(const std::shared_ptr<platform::LocalInAppStore>& store) {
    std::weak_ptr<platform::LocalInAppStore> weak = store;
    store->onConfirmAsked = [weak](const std::string& productId) {
        Notice* notice = Notice::Instance();
        auto confirmer = weak.lock();
        if (notice == nullptr || confirmer == nullptr) return;
        notice->Set(NoticeType::TwoButton, "Local store: buy " + productId + "?");
        notice->YES->onClick.AddListener([weak] {
            if (auto s = weak.lock()) s->Confirm();
        });
        notice->CANCLE->onClick.AddListener([weak] {
            if (auto s = weak.lock()) s->Decline();
        });
    };
}

bool Shown(const ShopCard& card) {
    return card.isDisplay && card.orderLayer != ShopOrderLayer::hide;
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

ShopScene::Components ShopScene::Build(engine::GameObject* canvas, Services services) {
    FillStandIns(services);
    Components made{};
    made.iap = IAP::Create(canvas, services.store);

    made.Group_Shop = UiBuilder::Panel(canvas, "Group_Shop", {{0, 0}, kShopPanelSize})->gameObject();
    if (ItemTable* table = ItemTable::Instance()) {
        int placed = 0;
        for (const ShopCard& card : table->shopcards) {
            if (!Shown(card)) continue;
            const float column = static_cast<float>(placed % kCardsPerRow) - 0.5f;
            const float row = static_cast<float>(placed / kCardsPerRow);
            const engine::Vector2 position{column * (ShopCardReceiver::kCardSize.x + kCardGap),
                                           kShopPanelSize.y / 2 - ShopCardReceiver::kCardSize.y / 2 -
                                               row * (ShopCardReceiver::kCardSize.y + kCardGap)};
            made.cards.push_back(ShopCardReceiver::Create(made.Group_Shop, card, position));
            ++placed;
        }
    }
    // Sold-out cards go to the end once every card is there.
    ShopCardReceiver::InitAll();
    made.Group_Shop->SetActive(false);

    made.ads = Ads::Create(canvas, services.video, services.ads);
    made.offerwall = OfferwallManager::Create(canvas, services.attribution, services.offerwall);
    return made;
}
