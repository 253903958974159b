/*
 * Gives each active card its grid place and then sizes the scrolled list to the rows used.
 */
#include "shop/shop_card_layout.h"

#include "shop/shop_card_receiver.h"
#include "shop/shop_layout.h"

namespace {

bool SoldOut(const engine::GameObject& view) {
    const auto* card = view.GetComponent<ShopCardReceiver>();
    return card != nullptr && card->Spt_AlreadyPurchaseToday != nullptr && card->Spt_AlreadyPurchaseToday->activeSelf();
}

}  // namespace

void ShopCardLayout::Layout() {
    const ShopLayout::Card& l = ShopLayout::Shipped().card;
    const engine::Vector2 card = l.Size;
    int placed = 0;
    // One counter runs through both passes, so the first sold-out card takes the slot right after
    // the last one on sale.
    for (const bool soldOut : {false, true}) {
        for (engine::GameObject* strip : strips) {
            for (engine::GameObject* view : strip->children()) {
                if (!view->activeSelf() || SoldOut(*view) != soldOut) continue;
                // Columns centred on the list.
                const float column =
                    static_cast<float>(placed % l.Columns) - static_cast<float>(l.Columns - 1) / 2;
                // With two columns, placed = 3 gives column 1 - 0.5 = 0.5 and row 1: right of
                // centre in the second row.
                const float row = static_cast<float>(placed / l.Columns);
                view->transform().SetAnchoredPosition({column * (card.x + l.Gap), -card.y / 2 - row * (card.y + l.Gap)});
                ++placed;
            }
        }
    }
    if (list == nullptr) return;
    // Rounds up: five cards in two columns need (5 + 1) / 2 = 3 rows.
    const int rows = (placed + l.Columns - 1) / l.Columns;
    list->SetContentSize({list->transform().size().x, static_cast<float>(rows) * (card.y + l.Gap)});
}
