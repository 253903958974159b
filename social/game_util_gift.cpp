/*
 * Carries out the gift text of a claimed mail. ApplyMailGift parses the text, rejects negative
 * amounts, then branches on the kind: diamonds, souls, potions and equipment are handled directly,
 * while a CS code goes through RunPackage, which works through that package's grants. Saving is
 * left to the caller, so it has to follow this call.
 */
#include "social/game_util_gift.h"

#include <string_view>

#include "engine/log.h"
#include "growth/game_util_pet.h"
#include "growth/get_item_popup.h"
#include "growth/growth_services.h"
#include "server/server_time.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "social/cs_package.h"
#include "state/gift_action.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "state/player_save_data.h"
#include "state/potion_table.h"
#include "state/recorvery_system.h"

namespace GameUtil {
namespace {

constexpr std::string_view kDiaIcon = "Img_Dia(High)";
constexpr std::string_view kSoulIcon = "Img_Soul(High)";
// The mail gift of this equipment row is the angel fairy pet, which also joins the pets in play.
constexpr int32_t kAngelPetPosition = 13;
constexpr std::string_view kAngelPetLog = "천사요정펫";

void Popup(std::string name, std::string_view icon, std::string line1) {
    GetItemPopup::Required().PushQueue(
        GetItemPopup::Make_Gid(name, std::string(icon), name, std::move(line1), ""));
}

// The callback makes a popup for the potion row it is given, with the count put into that row's
// localized name.
void GrantPotions(int32_t n, const std::string& message) {
    GetItemPopup::GrantPotions(n, [n, &message](const PotionRow& potion) {
        Popup(ReplaceCount(n, Localization::GetText(potion.textKey)), potion.icon, message);
    });
}

// A position outside the table, or a row that is not a pet, changes nothing.
void AddPetToPlay(int32_t position) {
    const ItemTable& items = ItemTable::Required();
    if (position < 0 || static_cast<size_t>(position) >= items.equip_list.size()) return;
    const Equip& row = *items.equip_list[static_cast<size_t>(position)];
    if (row.Tabletype == EquipTableType::pet) TogglePet(row);
}

// The amount's meaning depends on the kind: a quantity for Dia, Soul and Potion, an equipment list
// position for Item and AddPet, and unused for the two panel kinds.
void RunPackageGrant(const CsPackage::Grant& grant) {
    using Kind = CsPackage::GrantKind;
    GetItemPopup& popup = GetItemPopup::Required();
    switch (grant.kind) {
        case Kind::Dia:
            popup.PushQueue_CS(GiftAction::kDia, grant.amount);
            break;
        case Kind::Soul:
            popup.PushQueue_CS(GiftAction::kSoul, grant.amount);
            break;
        case Kind::Potion:
            popup.PushQueue_CS(GiftAction::kPotion, grant.amount);
            break;
        case Kind::Item:
            GetItemPopup::GrantEquipLevel(grant.amount);
            break;
        case Kind::AddPet:
            AddPetToPlay(grant.amount);
            break;
        case Kind::ShowServerTime:
            if (engine::GameObject* shown = ServerTime::Required().Group_TimeData) shown->SetActive(true);
            break;
        case Kind::OpenRecovery:
            RecorverySystem::Required().OpenRecorverySystem();
            break;
    }
}

// Clears the offer flag before the grants run, then runs them in table order. Code 200 sets
// one_gooddealpackage to false, then queues 1000 diamonds and 1000 souls; code 207 has no flag and
// goes straight to its 100 diamonds.
void RunPackage(int32_t code) {
    const CsPackage* package = CsPackage::Find(code);
    if (package == nullptr) return;
    if (package->flag != nullptr) {
        PlayerData::Record().*(package->flag) = false;
    }
    for (const CsPackage::Grant& grant : package->grants) RunPackageGrant(grant);
}

// Returns false so that a caller can log and leave in one statement.
bool Refuse(const MAIL& mail, const std::string& why) {
    engine::Log::Error("mail " + mail.mailIndex + ": gift refused, " + why);
    return false;
}

}  // namespace

bool ApplyMailGift(const MAIL& mail) {
    const auto parsed = GiftAction::Parse(mail.GiftAction);
    if (!parsed) return Refuse(mail, parsed.Error());
    const GiftAction& gift = parsed.Value();
    // Goods only ever arrive: a negative amount would take them away.
    const bool isAmount =
        gift.kind == GiftAction::kDia || gift.kind == GiftAction::kSoul || gift.kind == GiftAction::kPotion;
    // For equipment and CS gifts n is a position or a code, so the sign test covers the three
    // amount kinds alone. Zero passes.
    if (isAmount && gift.n < 0) return Refuse(mail, "negative amount " + std::to_string(gift.n));

    if (gift.kind == GiftAction::kDia) {
        ReActUI::Required().ReAct_Dia(gift.n);
        Popup(DiaText(gift.n), kDiaIcon, mail.mailMassage);
    } else if (gift.kind == GiftAction::kSoul) {
        ReActUI::Required().ReAct_Soul(gift.n);
        Popup(SoulText(gift.n), kSoulIcon, mail.mailMassage);
    } else if (gift.kind == GiftAction::kPotion) {
        GrantPotions(gift.n, mail.mailMassage);
    } else if (gift.kind == GiftAction::kEquip) {
        const Equip* row = GetItemPopup::GrantEquipLevel(gift.n);
        if (row == nullptr) return Refuse(mail, "no equipment row " + std::to_string(gift.n));
        // Matches package 199, which follows its Item grant for position 13 with AddPet for the
        // same position.
        if (gift.n == kAngelPetPosition) {
            engine::Log::Info(std::string(kAngelPetLog));
            AddPetToPlay(gift.n);
        }
    } else if (gift.kind == GiftAction::kCs) {
        RunPackage(gift.n);
    }
    // Also reached for an unknown kind or package code, so true means the gift was not refused,
    // not that something was credited.
    return true;
}

}  // namespace GameUtil
