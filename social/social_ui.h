#pragma once
// Small UI helpers the social panels share: a reward icon picked from a gift action, and the filled
// and empty looks of a row.

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "state/ui_builder.h"

class SocialUi {
  public:
    // The icon of a gift action, fitted into the box times k.
    static void ShowGiftIcon(engine::Image* image, std::string_view giftAction, engine::Vector2 box, float k);
    // Shows the one object and hides the other (a row's filled and empty looks).
    static void ShowOneOf(engine::GameObject* shown, engine::GameObject* hidden);
};
