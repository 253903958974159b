#include "shop/shop_card_layout.h"

#include "shop/shop_card_receiver.h"

void ShopCardLayout::Layout() {
    const engine::Vector2 size = transform().size();
    const engine::Vector2 card = ShopCardReceiver::kCardSize;
    int placed = 0;
    for (engine::GameObject* strip : strips) {
        for (engine::GameObject* view : strip->children()) {
            if (!view->activeSelf()) continue;
            const float column = static_cast<float>(placed % kCardsPerRow) - 0.5f;
            const float row = static_cast<float>(placed / kCardsPerRow);
            view->transform().SetAnchoredPosition(
                {column * (card.x + kCardGap), size.y / 2 - card.y / 2 - row * (card.y + kCardGap)});
            ++placed;
        }
    }
}
