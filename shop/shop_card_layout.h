#pragma once
// Lays the shop's cards out in rows of two from the top of the window: the strips (package, diamond,
// costume, pet, soul) in that order, each strip's cards in their sibling order (a sold-out card moves
// to the end of its strip). Runs while the window shows, so a card that sells out moves at once.

#include <array>

#include "engine/component.h"
#include "engine/game_object.h"

class ShopCardLayout : public engine::Component {
  public:
    static constexpr int kCardsPerRow = 2;
    static constexpr float kCardGap = 20;

    std::array<engine::GameObject*, 5> strips{};

    void Layout();

  protected:
    void LateUpdate() override { Layout(); }
};
