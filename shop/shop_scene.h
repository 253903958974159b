#pragma once
// Builds the shop and ads under the canvas: the store link, the shop panel with one card per shown
// shop card row, the rewarded video button, the offerwall glue and the log relay. Services not given
// are the desktop stand-ins.

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "platform/in_app_store.h"
#include "platform/offerwall.h"
#include "platform/rewarded_video.h"
#include "shop/ads.h"
#include "shop/iap.h"
#include "shop/offerwall_manager.h"
#include "shop/shop_card_receiver.h"

class ShopScene {
  public:
    struct Services {
        std::shared_ptr<platform::InAppStore> store;
        std::shared_ptr<platform::RewardedVideo> video;
        std::shared_ptr<platform::Attribution> attribution;
        std::shared_ptr<platform::Offerwall> offerwall;
        Ads::Settings ads;
    };
    struct Components {
        IAP* iap;
        engine::GameObject* Group_Shop;  // hidden; its menu shows it
        Ads* ads;
        OfferwallManager* offerwall;
    };

    // Build after the tables are loaded (the cards come from ItemTable's shop card rows) and after the
    // text refresher, which then redraws the cards on a change of language; the reward popup and the
    // message box should come later so they draw on top. The start-up sets up the video service
    // (Ads::Init) and, at the entry into the game, the offerwall glue (OfferwallManager::InitPlugin).
    // The ad button goes under `hud` with the main screen's buttons and its offer under `popups` (the
    // canvas when null).
    static Components Build(engine::GameObject* canvas, Services services = {}, engine::GameObject* hud = nullptr,
                            engine::GameObject* popups = nullptr);

  private:
    static void FillStandIns(Services& services);
};
