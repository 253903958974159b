#pragma once
// The shop folder's part of the assembled game: the shop window with its cards, the purchases, the
// rewarded video and the offerwall glue; it gives the text refresher the cards to redraw and the
// start-up the offerwall service to start.

#include "shell/ui_layers.h"
#include "shop/shop_scene.h"

class GameInitialize;
class LocalizationUpdateComponentText;

class ShopBuild {
  public:
    static ShopScene::Components Build(const UiLayers& layers, ShopScene::Services services, GameInitialize& init,
                                       LocalizationUpdateComponentText& texts);
};
