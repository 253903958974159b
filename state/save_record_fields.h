/*
 * Hands a visitor the stored members of the player's save data one at a time, each with the text
 * key it is kept under. The record type is a template parameter, so a const record gives the
 * visitor read-only references and a mutable one lets it assign in place. The visitor is called
 * with several member types and must accept each of them, by overloads or by a generic call
 * operator. Adding or removing a call changes the stored layout, and the count constant has to
 * change with it.
 */
#pragma once
// The save record's JSON fields in declaration order, as one list that the writer and the reader
// both walk, so the key order and the key names live in one place. `money` is not among them:
// `moneyStr` carries it.

#include "state/player_save_data.h"

// The number of fields VisitSaveRecordFields visits.
inline constexpr size_t kSaveRecordFieldCount = 76;

// Calls visit(key, field) for every JSON field of the record, in declaration order. Record is
// PlayerSaveData or const PlayerSaveData.
template <class Record, class Visitor>
void VisitSaveRecordFields(Record& r, Visitor&& visit) {
    // The key is a literal apart from the member's name, so renaming a member leaves stored
    // records readable, while changing the literal changes the stored key.
    visit("UserID", r.UserID);
    visit("UserAESID", r.UserAESID);
    visit("SYSTEM", r.SYSTEM);
    visit("LocalCode", r.LocalCode);
    visit("isFirstStart", r.isFirstStart);
    visit("Log", r.Log);
    visit("GetGold", r.GetGold);
    visit("SpentGold", r.SpentGold);
    visit("GetDia", r.GetDia);
    visit("SpentDia", r.SpentDia);
    visit("GetSoul", r.GetSoul);
    visit("SpentSoul", r.SpentSoul);
    visit("moneyStr", r.moneyStr);
    visit("gold", r.gold);
    visit("dia", r.dia);
    // The dmg_ATK_* values are derived: StatCalc::RecalcAttack overwrites them from the levels and
    // the equipment bonuses.
    visit("dmg_ATK_default", r.dmg_ATK_default);
    visit("dmg_ATK_equip", r.dmg_ATK_equip);
    visit("dmg_ATK_last", r.dmg_ATK_last);
    visit("dmg_ATK_Critical", r.dmg_ATK_Critical);
    visit("version", r.version);
    visit("isTutorial", r.isTutorial);
    visit("mySettingData", r.mySettingData);
    visit("stage", r.stage);
    visit("DailyReset_DateTime", r.DailyReset_DateTime);
    visit("dr_freeEntrance_dungeon", r.dr_freeEntrance_dungeon);
    visit("dr_dailyGift", r.dr_dailyGift);
    visit("dr_dailyVideoCount", r.dr_dailyVideoCount);
    visit("dr_dailyVideoLastWatchTime", r.dr_dailyVideoLastWatchTime);
    visit("dr_dailyRebirthCount", r.dr_dailyRebirthCount);
    visit("dr_dailyRebirthTime", r.dr_dailyRebirthTime);
    visit("dr_goodgealtoday", r.dr_goodgealtoday);
    visit("dr_combatpackage", r.dr_combatpackage);
    visit("dr_rebirthpackage", r.dr_rebirthpackage);
    visit("one_firstPurchase", r.one_firstPurchase);
    visit("one_gooddealpackage", r.one_gooddealpackage);
    visit("one_magiccloth", r.one_magiccloth);
    visit("one_fastgrowth", r.one_fastgrowth);
    // StatCalc adds the auto-combat attack count while this flag is false, not while it is true.
    visit("one_autocombat", r.one_autocombat);
    visit("one_comandepackage", r.one_comandepackage);
    visit("dungeon_stage", r.dungeon_stage);
    visit("dungeon_CheckList", r.dungeon_CheckList);
    visit("BackGroundIndex", r.BackGroundIndex);
    visit("count_relics", r.count_relics);
    visit("ATK_rate", r.ATK_rate);
    visit("ATK_cri", r.ATK_cri);
    visit("ATK_crid", r.ATK_crid);
    visit("Level_dmg", r.Level_dmg);
    visit("Level_rate", r.Level_rate);
    visit("Level_cri", r.Level_cri);
    visit("Level_crid", r.Level_crid);
    visit("Level_totalD", r.Level_totalD);
    // Both bonus arrays are derived too; StatCalc::RecalcEquipBonus clears and refills them from
    // the equipment.
    visit("Bonus_Equip_Ability_point", r.Bonus_Equip_Ability_point);
    visit("Bonus_Equip_Ability_rate", r.Bonus_Equip_Ability_rate);
    // StatCalc reads entry 0 as the attack buff and entry 1 as the speed buff; a value above 0
    // means running.
    visit("BuffArray", r.BuffArray);
    visit("EquipArray", r.EquipArray);
    visit("EquipCloth", r.EquipCloth);
    visit("AchArray", r.AchArray);
    visit("AchRecord", r.AchRecord);
    visit("AchUnitRecord", r.AchUnitRecord);
    visit("remain_potion", r.remain_potion);
    visit("soul", r.soul);
    // Holds IndexOfList values; a pet that is not listed adds no equipment bonus.
    visit("List_activePet", r.List_activePet);
    visit("isUnrank", r.isUnrank);
    visit("medal", r.medal);
    visit("PlayTime", r.PlayTime);
    visit("HigherStage", r.HigherStage);
    visit("StackStage", r.StackStage);
    visit("DungeonClearCount", r.DungeonClearCount);
    visit("KillEnemyCount", r.KillEnemyCount);
    visit("EquipPoint", r.EquipPoint);
    visit("WB_LEVEL", r.WB_LEVEL);
    visit("WB_FREE_ENTER", r.WB_FREE_ENTER);
    visit("WB_NOW_HP", r.WB_NOW_HP);
    visit("WB_DMG_STACK", r.WB_DMG_STACK);
    visit("WB_CLEAR_STACK", r.WB_CLEAR_STACK);
    visit("WB_HIGHLEVEL_STACK", r.WB_HIGHLEVEL_STACK);
}
