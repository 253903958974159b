#include "shop/shop_card_layout.h"

#include "shop/shop_card_receiver.h"

namespace {

bool SoldOut(const engine::GameObject& view) {
    const auto* card = view.GetComponent<ShopCardReceiver>();
    return card != nullptr && card->Spt_AlreadyPurchaseToday != nullptr && card->Spt_AlreadyPurchaseToday->activeSelf();
}

}  // namespace

void ShopCardLayout::Layout() {
    const engine::Vector2 card = ShopCardReceiver::kCardSize;
    int placed = 0;
    for (const bool soldOut : {false, true}) {
        for (engine::GameObject* strip : strips) {
            for (engine::GameObject* view : strip->children()) {
                if (!view->activeSelf() || SoldOut(*view) != soldOut) continue;
                const float column = static_cast<float>(placed % kCardsPerRow) - 0.5f;
                const float row = static_cast<float>(placed / kCardsPerRow);
                view->transform().SetAnchoredPosition(
                    {column * (card.x + kCardGap), -card.y / 2 - row * (card.y + kCardGap)});
                ++placed;
            }
        }
    }
    if (list == nullptr) return;
    const int rows = (placed + kCardsPerRow - 1) / kCardsPerRow;
    list->SetContentSize({list->transform().size().x, static_cast<float>(rows) * (card.y + kCardGap)});
}
