/*
 * Draws a shop card from its table row and the player's record, and runs its purchase. Create
 * builds the widgets, lists the view and ends in Init, which redraws the view from `data`; InitAll
 * repeats Init for each listed view. Buy either hands the product to the store or opens a confirm
 * box whose YES leads to BuyWithDia, which takes the diamonds and then asks for delivery. The
 * creator supplies both purchase callbacks and must set them.
 */
#include "shop/shop_card_receiver.h"

#include <algorithm>
#include <charconv>

#include "engine/log.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "shell/sprite_loader.h"
#include "shop/shop_layout.h"
#include "shop/shop_price_table.h"
#include "shop/shop_products.h"
#include "state/player_data.h"

namespace {

constexpr std::string_view kBonusKey = "UI_ETC_058";
constexpr std::string_view kNullKey = "null";
constexpr std::string_view kSoldOutKey = "UI_ETC_113";
constexpr std::string_view kBuyForKey = "UI_ETC_041";
constexpr std::string_view kSoulsGivenKey = "UI_ETC_059";
constexpr int kLineKeys = 3;

// The diamond or soul card's bonus count; a table value that is no integer counts as none.
int32_t BonusCount(const ShopCard& card) {
    int32_t value = 0;
    const std::string& text = card.etcValue;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is checked too: "12a"
    // parses as 12 but counts as no bonus.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("shop card " + card.objectName + ": etcValue \"" + text + "\" is not an integer");
        return 0;
    }
    return value;
}

// Splits etcValue at its commas into exactly three keys: "a,null,c" gives a, null and c, while "a"
// alone logs an error and is padded with empty keys. Keys after the third are dropped.
std::vector<std::string> LineKeys(const ShopCard& card) {
    std::vector<std::string> keys;
    std::string_view rest = card.etcValue;
    while (static_cast<int>(keys.size()) < kLineKeys) {
        const size_t comma = rest.find(',');
        keys.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (static_cast<int>(keys.size()) < kLineKeys)
        engine::Log::Error("shop card " + card.objectName + ": etcValue \"" + card.etcValue +
                           "\" names fewer than three text keys");
    keys.resize(kLineKeys);
    return keys;
}

// Kinds without a timed or one-time limit, diamond purchases among them, give an empty key, which
// Init turns into an empty label.
std::string_view LimitKey(PurchaseLimit limit) {
    switch (limit) {
        case PurchaseLimit::OncePerDay:
            return "UI_DEFAULT_094";
        case PurchaseLimit::OncePerWeek:
            return "UI_DEFAULT_095";
        case PurchaseLimit::OncePerMonth:
            return "UI_DEFAULT_096";
        case PurchaseLimit::OnceEver:
            return "UI_DEFAULT_097";
        default:
            return {};
    }
}

void ShowTooFewDiamonds() {
    Notice::Required().Set(NoticeType::OneButton, GameUtil::TooFewDiamondsText());
}

}  // namespace

// Function-local, so the list exists from its first use, whatever the order in which files
// initialise their statics.
std::vector<ShopCardReceiver*>& ShopCardReceiver::Live() {
    static std::vector<ShopCardReceiver*> live;
    return live;
}

// Unlisted when freed, also when it never woke (destroyed under a hidden window).
ShopCardReceiver::~ShopCardReceiver() {
    std::erase(Live(), this);
}

void ShopCardReceiver::InitAll() {
    // Walks a copy, so a change to the list during a redraw cannot upset the loop.
    for (ShopCardReceiver* view : std::vector(Live())) view->Init();
}

ShopCardReceiver* ShopCardReceiver::Create(engine::GameObject* parent, const ShopCard& card,
                                           engine::Vector2 position, Purchases purchases) {
    const ShopLayout::Card& l = ShopLayout::Shipped().card;
    engine::Image* frame = UiBuilder::Panel(parent, "ShopCard_" + card.objectName, {position, l.Size});
    engine::GameObject* root = frame->gameObject();
    auto* view = root->AddComponent<ShopCardReceiver>();
    // Listed when made: a card made under the hidden shop window has not woken yet.
    Live().push_back(view);
    // Data and callbacks are set before the closing Init, which reads `data` and the widgets made
    // below.
    view->data = card;
    view->purchases_ = std::move(purchases);
    view->Text_PI_Name = UiBuilder::Label(root, "Text_PI_Name", l.Name, l.NameFontSize);
    view->Thumnails = UiBuilder::Panel(root, "Thumnails", l.Picture);
    view->Text_PI_Info = UiBuilder::Label(root, "Text_PI_Info", l.Info, l.InfoFontSize);
    // Each point sits one LineStep lower than the one before: with a first y of 50 and a step of
    // 20 they lie at 50, 30 and 10.
    for (size_t i = 0; i < view->Spt_LinePoint.size(); ++i) {
        const UiBuilder::Box point{
            {l.LinePoint.position.x, l.LinePoint.position.y - static_cast<float>(i) * l.LineStep}, l.LinePoint.size};
        view->Spt_LinePoint[i] = UiBuilder::Panel(root, "Spt_LinePoint_" + std::to_string(i), point)->gameObject();
    }
    view->Text_PI_PurchaseType = UiBuilder::Label(root, "Text_PI_PurchaseType", l.PurchaseType, l.SmallFontSize);
    const UiBuilder::LabelledButton buy = UiBuilder::Button(root, "Btn_PI_01_Buy", l.Buy, l.PriceFontSize);
    view->Btn_PI_01_Buy = buy.button;
    view->Price_PI = buy.label;
    view->Spt_Dia_Icon =
        UiBuilder::Panel(buy.button->gameObject(), "Spt_Dia_Icon", l.DiaIcon, "Img_Dia(High)")->gameObject();
    view->Spt_isSale = UiBuilder::Panel(root, "Spt_isSale", l.Badge)->gameObject();
    view->Text_Value = UiBuilder::Label(view->Spt_isSale, "Text_Value", {{0, 0}, l.Badge.size}, l.SmallFontSize);
    view->Spt_AlreadyPurchaseToday =
        UiBuilder::Panel(root, "Spt_AlreadyPurchaseToday", {{0, 0}, l.Size})->gameObject();
    view->Btn_SoldoutText =
        UiBuilder::Label(view->Spt_AlreadyPurchaseToday, "Btn_SoldoutText", l.SoldOutText, l.NameFontSize);
    buy.button->onClick.AddListener([view] { view->Buy(); });
    view->Init();
    return view;
}

// A product without a sale flag gives a null pointer and never sells out. Soul cards are answered
// before the lookup, so their productID is not consulted.
bool ShopCardReceiver::IsSoldOut(const ShopCard& card, PlayerSaveData& record) {
    if (card.type == ShopCardType::Soul) return false;
    const bool* flag = ShopProducts::SaleFlag(record, card.productID);
    return flag != nullptr && !*flag;
}

std::string ShopCardReceiver::InfoText(const ShopCard& card) {
    if (card.type == ShopCardType::Dia || card.type == ShopCardType::Soul) {
        const int32_t bonus = BonusCount(card);
        const std::string amount = card.type == ShopCardType::Dia ? GameUtil::DiaText(card.Gift_Dia)
                                                                  : GameUtil::SoulText(card.Gift_Soul);
        const std::string bonusLine =
            bonus != 0 ? GameUtil::ReplaceCountIn(Localization::GetText(kBonusKey), bonus) : std::string();
        // The bonus line's break stays even when there is no bonus, so the text keeps the same
        // number of lines.
        return amount + "\n" + bonusLine + "\n";
    }
    std::string text;
    const std::vector<std::string> keys = LineKeys(card);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) text += "\n";
        // The break is already added, so a skipped key leaves a blank line and the later texts
        // keep their own lines.
        if (keys[i].empty() || keys[i] == kNullKey) continue;
        text += GameUtil::ShopCardText(Localization::GetText(keys[i]), keys[i], card);
    }
    return text;
}

void ShopCardReceiver::Init() {
    SetSoldOut(IsSoldOut(data, PlayerData::Record()));
    Text_PI_Name->text = Localization::GetText(data.LocalizationTextKey);
    Text_PI_Info->text = InfoText(data);
    const std::array<const std::string*, 3> lines = {
        &data.SimpleExplanationLine_01, &data.SimpleExplanationLine_02, &data.SimpleExplanationLine_03};
    for (size_t i = 0; i < lines.size(); ++i) Spt_LinePoint[i]->SetActive(!lines[i]->empty());
    DrawPicture();
    DrawPrice();
    const std::string_view limitKey = LimitKey(data.type_purchase);
    Text_PI_PurchaseType->text = limitKey.empty() ? std::string() : Localization::GetText(limitKey);
    Spt_isSale->SetActive(data.salePer >= 1);
    if (data.salePer >= 1) Text_Value->text = std::to_string(data.salePer) + "%!";
    // Comes last because it reads whether the badge is active, which is set just above.
    PlaceName();
}

void ShopCardReceiver::PlaceName() {
    const ShopLayout::Card& l = ShopLayout::Shipped().card;
    engine::RectTransform& name = Text_PI_Name->transform();
    // Beside a sale badge the name takes the row's width up to the badge, shrinking to fit there.
    const bool beside = Spt_isSale->activeSelf();
    // For example, a name centred at 0 and 200 wide, a badge centred at 80 and 60 wide and a gap
    // of 10 give left = -100 + 10 = -90 and right = 80 - 30 - 10 = 40, so the name moves to -25
    // with width 130. Without a badge the layout's own box comes back, so repeated calls do not
    // drift.
    const float left = l.Name.position.x - l.Name.size.x / 2 + (beside ? l.BadgeGap : 0);
    const float right = beside ? l.Badge.position.x - l.Badge.size.x / 2 - l.BadgeGap
                               : l.Name.position.x + l.Name.size.x / 2;
    name.SetAnchoredPosition({(left + right) / 2, name.anchoredPosition().y});
    name.SetSize({right - left, name.size().y});
}

void ShopCardReceiver::DrawPicture() {
    const SpriteLoader& sprites = SpriteLoader::Required();
    // A row without a picture of its own gets the loader's empty-card sprite. The sprite is set
    // first, since the image is passed to the size calculation below.
    Thumnails->sprite = data.spt ? *data.spt : sprites.EmptyShopCardSpt.name;
    const ShopLayout::Card& l = ShopLayout::Shipped().card;
    Thumnails->transform().SetSize(
        sprites.SetNativeSize(Thumnails, false, l.Picture.size.x, l.Picture.size.y, l.PictureFit));
}

void ShopCardReceiver::DrawPrice() {
    const bool withDia = data.type_purchase == PurchaseLimit::BuyableWithDia;
    Spt_Dia_Icon->SetActive(withDia);
    Price_PI->text = withDia
                         ? std::to_string(data.puchase_dia_value)
                         : std::string(ShopPriceTable::Price(data.PackagePrice, Localization::language()));
}

void ShopCardReceiver::SetSoldOut(bool soldOut) {
    Spt_AlreadyPurchaseToday->SetActive(soldOut);
    Btn_PI_01_Buy->interactable = !soldOut;
    // Only the sold-out case touches the order: a card put back on sale keeps its current place
    // among its siblings.
    if (soldOut) gameObject()->SetAsLastSibling();
    Btn_SoldoutText->text = Localization::GetText(kSoldOutKey);
}

void ShopCardReceiver::Buy() {
    if (data.type_purchase != PurchaseLimit::BuyableWithDia) {
        purchases_.buyInStore(ShopProducts::Name(data.productID));
        return;
    }
    // An equal balance is enough: 100 diamonds buy a card costing 100, 99 do not.
    if (PlayerData::Record().dia < data.puchase_dia_value) {
        ShowTooFewDiamonds();
        return;
    }
    Notice& notice = Notice::Required();
    notice.Set(NoticeType::TwoButton, "<color=cyan>" + GameUtil::DiaText(data.puchase_dia_value) +
                                          "</color> " + Localization::GetText(kBuyForKey) +
                                          " \n<color=cyan>" + GameUtil::SoulText(data.Gift_Soul) +
                                          "</color>" + Localization::GetText(kSoulsGivenKey));
    // The listener holds this card's bare pointer, so the card must still exist when YES is
    // pressed.
    notice.YES->onClick.AddListener([this] { BuyWithDia(); });
}

void ShopCardReceiver::BuyWithDia() {
    // The box may have stood open while diamonds were spent elsewhere: pay only what is there.
    if (PlayerData::Record().dia < data.puchase_dia_value) {
        engine::Log::Warning("shop card " + data.objectName + ": too few diamonds at confirm");
        ShowTooFewDiamonds();
        return;
    }
    // The cost goes in as a negative change, and before the delivery, so the card is given only
    // after the diamonds are taken.
    ReActUI::Required().ReAct_Dia(-data.puchase_dia_value);
    purchases_.giveForDia(data);
    Notice::Required().ButtonListenersReset();
}
