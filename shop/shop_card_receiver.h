#pragma once
// One shop card on screen: the package's name, contents, picture, localised price, limit label, sale
// badge and sold-out cover, and the buy button (a store purchase, or diamonds after a confirm box).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/player_save_data.h"
#include "state/shop_card.h"
#include "state/ui_builder.h"

class ShopCardReceiver : public engine::Component {
  public:
    // What the buy button asks of the shop.
    struct Purchases {
        // Starts the store purchase of the product of that store id.
        std::function<void(std::string_view productId)> buyInStore;
        // Delivers the card once its diamonds are paid.
        std::function<void(const ShopCard& card)> giveForDia;
    };

    ~ShopCardReceiver() override;

    // Makes a card view for `card` under `parent` at `position` and draws it.
    static ShopCardReceiver* Create(engine::GameObject* parent, const ShopCard& card,
                                    engine::Vector2 position, Purchases purchases);
    // Redraws every card view in the scene (after a purchase or a change of language).
    static void InitAll();

    // Redraws the view from `data`.
    void Init();
    // Covered, unbuyable and sorted to the end of the shop; or for sale.
    void SetSoldOut(bool soldOut);
    // The buy button.
    void Buy();
    // The YES action of the diamond purchase's confirm box.
    void BuyWithDia();

    // Whether the card cannot be bought now: a limited product whose flag the record has cleared.
    static bool IsSoldOut(const ShopCard& card, PlayerSaveData& record);
    // The contents text: diamonds or souls with the bonus line, or the three lines of the table's keys.
    static std::string InfoText(const ShopCard& card);

    ShopCard data;
    engine::Text* Text_PI_Name = nullptr;
    engine::Text* Text_PI_Info = nullptr;
    engine::Image* Thumnails = nullptr;
    std::array<engine::GameObject*, 3> Spt_LinePoint{};
    engine::Text* Price_PI = nullptr;
    engine::GameObject* Spt_Dia_Icon = nullptr;
    engine::Text* Text_PI_PurchaseType = nullptr;
    engine::GameObject* Spt_isSale = nullptr;
    engine::Text* Text_Value = nullptr;
    engine::GameObject* Spt_AlreadyPurchaseToday = nullptr;
    engine::Button* Btn_PI_01_Buy = nullptr;
    engine::Text* Btn_SoldoutText = nullptr;

  private:
    void DrawPicture();
    void DrawPrice();
    void PlaceName();
    static std::vector<ShopCardReceiver*>& Live();

    Purchases purchases_;
};
