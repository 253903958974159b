// SelectItem's actions on the shown row: enhancement, the four direct purchases, wearing a costume
// and choosing the pets in play. Every confirm re-checks what it pays for when it runs, so a second
// confirm of one box never pays twice.

#include <limits>

#include "engine/log.h"
#include "growth/active_pet_list.h"
#include "growth/direct_purchase.h"
#include "growth/game_util_pet.h"
#include "growth/get_item_popup.h"
#include "growth/growth_services.h"
#include "growth/item_receiver.h"
#include "growth/select_item.h"
#include "growth/text_format.h"
#include "shell/localization.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "state/cloth.h"
#include "state/player_data.h"

namespace {

constexpr std::string_view kUnknownError = "Unknown error";
constexpr std::string_view kMaxLevelKey = "UI_ETC_039";
constexpr std::string_view kSpendKey = "UI_ETC_041";
constexpr std::string_view kContinueKey = "UI_ETC_040";
constexpr std::string_view kShortKey = "UI_ETC_042";
constexpr std::string_view kDiaNameKey = "UI_DEFAULT_084";
constexpr std::string_view kSoulNameKey = "UI_DEFAULT_085";
constexpr std::string_view kConfirmFormat = "<color=cyan>{0}</color> {1} {2}\n<color=cyan>{3}</color> {4}";
constexpr std::string_view kPurchaseLog = "[{0}]ProcessPurchase: PASS. Product:{1}";

std::string T(std::string_view key) {
    return Localization::GetText(key);
}

std::string CurrencyName(PriceType currency) {
    return T(currency == PriceType::Dia ? kDiaNameKey : kSoulNameKey);
}

int32_t Balance(const PlayerSaveData& data, PriceType currency) {
    return currency == PriceType::Dia ? data.dia : data.soul;
}

// Spends through the wallet; false (nothing spent) when the balance no longer covers the price.
bool Pay(PriceType currency, int64_t price) {
    if (price < 0 || Balance(PlayerData::Record(), currency) < price) return false;
    ReActUI& hud = ReActUI::Required();
    const auto amount = static_cast<int32_t>(-price);
    if (currency == PriceType::Dia) {
        hud.ReAct_Dia(amount);
    } else {
        hud.ReAct_Soul(amount);
    }
    return true;
}

void Tell(std::string_view text) {
    Notice::Required().Set(NoticeType::OneButton, text);
}

// Opens the two-button box with the confirm text; the action runs on YES.
void Confirm(int64_t price, PriceType currency, const Equip& row, std::function<void()> action) {
    Notice& notice = Notice::Required();
    notice.Set(NoticeType::TwoButton,
               TextFormat::Fill(kConfirmFormat, {std::to_string(price), CurrencyName(currency), T(kSpendKey),
                                                 T(row.LocalizationTextKey), T(kContinueKey)}));
    notice.YES->onClick.AddListener(std::move(action));
}

int64_t EnhancePrice(const Equip& row, int32_t level) {
    return static_cast<int64_t>(row.Default_Price) + static_cast<int64_t>(row.Level_Per_Price) * level;
}

}  // namespace

void SelectItem::EquipEnhance() {
    if (!showData) {
        Tell(kUnknownError);
        return;
    }
    const std::shared_ptr<Equip> row = showData;
    const int32_t level = PlayerData::OwnedLevel(*row);
    if (level >= row->MaxLevel) {
        Tell(TextFormat::Fill("<color=cyan>{0}</color> {1}", {T(row->LocalizationTextKey), T(kMaxLevelKey)}));
        return;
    }
    if (level < 1 || row->Enhance_PriceType == PriceType::Gold) return;
    const PriceType currency = row->Enhance_PriceType;
    const int64_t price = EnhancePrice(*row, level);
    if (Balance(PlayerData::Record(), currency) < price) {
        Tell(TextFormat::Fill(T(kShortKey), {CurrencyName(currency)}));
        return;
    }
    Confirm(price, currency, *row, [this, row, level, price, currency] {
        int32_t* owned = PlayerData::OwnedLevelEntry(*row);
        // The box may be confirmed again, or the level or balance may have moved while it was open.
        if (owned == nullptr || *owned != level || level >= row->MaxLevel || !Pay(currency, price)) {
            engine::Log::Warning("SelectItem: the enhancement of " + row->objectName +
                                 " is no longer possible");
            return;
        }
        *owned += 1;
        Init(row);
        PlayerData::Required().RaiseAchievement(AchType::CodexLevelUp, 1);
        GrowthServices::RefreshEquipBonus();
        GrowthServices::Save();
    });
}

void SelectItem::PurchaseIndexItem() {
    if (!showData) return;
    const std::shared_ptr<Equip> row = showData;
    const DirectPurchase* purchase = DirectPurchase::Find(row->IndexOfList);
    if (purchase == nullptr) return;
    const int32_t level = PlayerData::OwnedLevel(*row);
    if (level >= 1 || level >= row->MaxLevel) {
        engine::Log::Warning("SelectItem: " + row->objectName + " is already owned and cannot be bought");
        return;
    }
    if (Balance(PlayerData::Record(), purchase->currency) < purchase->price) {
        Tell(TextFormat::Fill(T(kShortKey), {CurrencyName(purchase->currency)}));
        return;
    }
    Confirm(purchase->price, purchase->currency, *row, [this, row, purchase] {
        int32_t* owned = PlayerData::OwnedLevelEntry(*row);
        if (owned == nullptr || *owned >= 1 || !Pay(purchase->currency, purchase->price)) {
            engine::Log::Warning("SelectItem: the purchase of " + row->objectName + " is no longer possible");
            return;
        }
        *owned += 1;
        if (purchase->isPet) GameUtil::TogglePet(*row);
        Grant(row);
    });
}

void SelectItem::Grant(const std::shared_ptr<Equip>& row) {
    GetItemPopup::Required().PushQueue(*row);
    Group_HowToGetInfo->SetActive(false);
    pivot_Group_Index->SetActive(false);
    Init(row);
    GrowthServices::RefreshEquipBonus();
    std::string time;
    if (links.serverNow) {
        time = links.serverNow().ToInvariantText();
    } else {
        engine::Log::Error("SelectItem: there is no server clock for the purchase log line");
    }
    PlayerData::Record().Log.push_back(TextFormat::Fill(kPurchaseLog, {time, row->objectName}));
    GrowthServices::Save();
}

void SelectItem::Do_Locate() {
    if (!showData || PlayerData::OwnedLevel(*showData) < 1) return;
    if (showData->Tabletype == EquipTableType::pet) {
        AddEquip_PetList();
        RelayoutPets();
    } else if (const auto* cloth = dynamic_cast<const Cloth*>(showData.get())) {
        if (links.wearCostume) {
            links.wearCostume(cloth->clothStringData);
        } else {
            PlayerData::Record().EquipCloth = cloth->clothStringData;
        }
    }
    CheckSelectItem();
    GrowthServices::RefreshEquipBonus();
    GrowthServices::Save();
    Init(showData);
}

void SelectItem::AddEquip_PetList() {
    if (!showData) return;
    ActivePetList::TogglePanel(PlayerData::Record().List_activePet, showData->IndexOfList);
}
