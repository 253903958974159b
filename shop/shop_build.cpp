/*
 * Builds the shop scene and then connects it outwards: the window goes to the draw-view register,
 * and the text refresher, the start-up and the settings get callbacks into the shop. The callbacks
 * are stored here, not run.
 */
#include "shop/shop_build.h"

#include "shell/draw_view_data.h"
#include "shell/localization_update_component_text.h"
#include "shop/offerwall_manager.h"
#include "shop/shop_card_receiver.h"
#include "startup/game_initialize.h"
#include "startup/game_setting.h"

ShopScene::Components ShopBuild::Build(const UiLayers& layers, ShopScene::Services services,
                                       GameInitialize& init, GameSetting& setting,
                                       LocalizationUpdateComponentText& texts) {
    const ShopScene::Components shop =
        ShopScene::Build(layers.windows, std::move(services), layers.hud, layers.popups);
    DrawView_Data::Required().Register(shop.Group_Shop);
    texts.links.shopCards = &ShopCardReceiver::InitAll;
    // The callbacks below hold the component's pointer by value, so they can outlive the local
    // `shop` but not the component.
    OfferwallManager* offerwall = shop.offerwall;
    init.links.offerwallInit = [offerwall] { offerwall->InitPlugin(); };
    init.links.openOfferwall = [offerwall] { offerwall->OnpenOfferWallBtn(); };
    Ads* ads = shop.ads;
    init.links.adsInit = [ads] { ads->Init(); };
    setting.links.adsListenerRemove = [ads] { ads->ListenerRemove(); };
    return shop;
}
