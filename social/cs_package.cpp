/*
 * Keeps a fixed table of gift packages and looks one up by its code. A row joins the code to a
 * pointer-to-member for the save flag to clear and to a list of grants, so a new package needs
 * just a new row.
 */
#include "social/cs_package.h"

#include <algorithm>

namespace {

using Kind = CsPackage::GrantKind;
constexpr int32_t kAngelPet = 13;
constexpr int32_t kMagicCloth = 23;

// Built on the first call and kept until the program ends, so pointers handed out by Find stay
// valid. Code 199 names the same position in two grants: Item raises the equipment first, then
// AddPet handles it as a pet. Codes 998 and 999 open panels and leave the amount at 0.
const std::vector<CsPackage>& Packages() {
    static const std::vector<CsPackage> packages = {
        {199,
         &PlayerSaveData::one_firstPurchase,
         {{Kind::Dia, 100}, {Kind::Potion, 50}, {Kind::Item, kAngelPet}, {Kind::AddPet, kAngelPet}}},
        {200, &PlayerSaveData::one_gooddealpackage, {{Kind::Dia, 1000}, {Kind::Soul, 1000}}},
        {201, &PlayerSaveData::dr_goodgealtoday, {{Kind::Dia, 500}, {Kind::Soul, 1000}, {Kind::Potion, 100}}},
        {202, &PlayerSaveData::one_magiccloth, {{Kind::Dia, 1000}, {Kind::Item, kMagicCloth}}},
        {203, &PlayerSaveData::one_fastgrowth, {{Kind::Dia, 1000}, {Kind::Potion, 100}}},
        {204, &PlayerSaveData::one_autocombat, {{Kind::Dia, 1000}, {Kind::Potion, 100}}},
        {205, &PlayerSaveData::dr_combatpackage, {{Kind::Dia, 500}, {Kind::Potion, 500}}},
        {206, &PlayerSaveData::dr_rebirthpackage, {{Kind::Dia, 500}, {Kind::Soul, 3000}}},
        {207, nullptr, {{Kind::Dia, 100}}},
        {208, nullptr, {{Kind::Dia, 550}}},
        {209, nullptr, {{Kind::Dia, 1200}}},
        {210, nullptr, {{Kind::Dia, 3250}}},
        {211, nullptr, {{Kind::Dia, 7000}}},
        {212, nullptr, {{Kind::Dia, 15000}}},
        {213, nullptr, {{Kind::Soul, 200}}},
        {214, nullptr, {{Kind::Soul, 1100}}},
        {215, nullptr, {{Kind::Soul, 2400}}},
        {216, nullptr, {{Kind::Soul, 6500}}},
        {217, nullptr, {{Kind::Soul, 14000}}},
        {218, nullptr, {{Kind::Soul, 30000}}},
        {219, &PlayerSaveData::one_comandepackage, {{Kind::Dia, 1000}, {Kind::Potion, 100}}},
        {998, nullptr, {{Kind::ShowServerTime}}},
        {999, nullptr, {{Kind::OpenRecovery}}},
    };
    return packages;
}

}  // namespace

// Searches in table order, so with a repeated code the earlier row would win.
const CsPackage* CsPackage::Find(int32_t code) {
    const std::vector<CsPackage>& packages = Packages();
    const auto found =
        std::find_if(packages.begin(), packages.end(), [code](const CsPackage& p) { return p.code == code; });
    return found == packages.end() ? nullptr : &*found;
}
