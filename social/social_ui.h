#pragma once
// Small UI helpers the social panels share: a scrolled list with its content object, and a reward
// icon picked from a gift action.

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "shell/ui_builder.h"

class SocialUi {
  public:
    // A view at `box` under `parent` whose content object (named "Content") holds the rows.
    static engine::ScrollView* Scroll(engine::GameObject* parent, std::string name, UiBuilder::Box box);
    // The icon of a gift action, fitted into the box times k.
    static void ShowGiftIcon(engine::Image* image, std::string_view giftAction, engine::Vector2 box, float k);
    // Shows the one object and hides the other (a row's filled and empty looks).
    static void ShowOneOf(engine::GameObject* shown, engine::GameObject* hidden);
};
