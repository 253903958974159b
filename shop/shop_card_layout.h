#pragma once
// Lays the shop's cards out in rows of two from the top of the window's scrolled list: the cards on
// sale first, then the sold-out ones, each group by strip (package, diamond, costume, pet, soul) and in
// each strip in sibling order. Runs while the window shows, so a card that sells out moves at once.

#include <array>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/scroll_view.h"

class ShopCardLayout : public engine::Component {
  public:
    std::array<engine::GameObject*, 5> strips{};  // in the list's content, at its top
    engine::ScrollView* list = nullptr;

    void Layout();

  protected:
    void LateUpdate() override { Layout(); }
};
