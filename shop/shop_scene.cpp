#include "shop/shop_scene.h"

#include "engine/player_prefs.h"
#include "platform/local_in_app_store.h"
#include "platform/local_rewarded_video.h"
#include "platform/logging_offerwall.h"
#include "shell/localization_update_component_text.h"
#include "shell/notice.h"
#include "shell/ui_builder.h"
#include "shop/shop_card_layout.h"
#include "state/item_table.h"

namespace {

constexpr engine::Vector2 kShopPanelSize{720, 1000};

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
    // The cards are made at the entry from the table's rows into the strips (the main screen build).
    auto* layout = made.Group_Shop->AddComponent<ShopCardLayout>();
    const char* stripNames[] = {"pivot_PI_Package", "pivot_PI_Dia", "pivot_PI_Cloth", "pivot_PI_Pet",
                                "pivot_PI_Soul"};
    for (size_t i = 0; i < layout->strips.size(); ++i) {
        layout->strips[i] = canvas->scene()->CreateObject(stripNames[i], made.Group_Shop);
    }
    if (ItemTable* table = ItemTable::Instance()) {
        table->pivot_PI_Package = layout->strips[0];
        table->pivot_PI_Dia = layout->strips[1];
        table->pivot_PI_Cloth = layout->strips[2];
        table->pivot_PI_Pet = layout->strips[3];
        table->pivot_PI_Soul = layout->strips[4];
        table->template_ShopCardReceiver = [](engine::GameObject* strip, const ShopCard& card) {
            return ShopCardReceiver::Create(strip, card, {})->gameObject();
        };
        table->initShopCard = [layout](engine::GameObject* card) {
            card->GetComponent<ShopCardReceiver>()->Init();
            layout->Layout();
        };
    }
    made.Group_Shop->SetActive(false);

    made.ads = Ads::Create(canvas, services.video, services.ads);
    made.offerwall = OfferwallManager::Create(canvas, services.attribution, services.offerwall);
    return made;
}
