#pragma once
// The shop folder's part of the assembled game: the shop window with its cards, the purchases, the
// rewarded video and the offerwall glue; it gives the text refresher the cards to redraw, the start-up
// the ad and offerwall services to start and the offerwall page to open, and the settings panel the
// ad listener to take off at a sign-out.

#include "shell/ui_layers.h"
#include "shop/shop_scene.h"

class GameInitialize;
class GameSetting;
class LocalizationUpdateComponentText;

class ShopBuild {
  public:
    static ShopScene::Components Build(const UiLayers& layers, ShopScene::Services services, GameInitialize& init,
                                       GameSetting& setting, LocalizationUpdateComponentText& texts);
};
