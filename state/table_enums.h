/*
 * Fixes the integer codes that dump rows carry and gives the size of each enumeration for range
 * checks. No enumerator has an explicit value, so its position is its code: inserting or
 * reordering one changes the meaning of existing rows. The equipment loader compares the integer
 * with kEnumCount before casting it to the enumeration.
 */
#pragma once
// Enumerations that table rows carry; they travel in the table dump as their integer values.
// kEnumCount<E> is the number of values a row may hold (end markers are not row values unless
// noted).

#include <cstdint>

// The loader picks the row class from this value: 0, 1 and 2 build an Item, 3 a Cloth and 4 a Pet.
enum class EquipTableType : int32_t { normal, legend, relic, cloth, pet };
enum class EquipGrade : int32_t { normal, rare, sr };
enum class PriceType : int32_t { Gold, Dia, Soul };
enum class StatusType : int32_t { ATK, Rate, Cri, Crid, BossTime, GoldBonus };
enum class OperationType : int32_t { Plus, Minus, Rate };
enum class PetType : int32_t { Attack, Support };
enum class EnemyType : int32_t { Normal, Boss, DungeonBoss };
enum class AttendItemPriceType : int32_t { Gold, Dia, Soul, Equip };

enum class SoundTarget : int32_t {
    BGM01,
    BGM02,
    BGM03,
    BGM04,
    BattleShowBossHP,
    BattleBossEmptyTime,
    EnhanceTry,
    HitSoundSteal,
    HitSoundSharp01,
    HitSoundSharp02,
    HitSoundStone,
    HitSoundGuitar,
    ShopBuy,
    DungeonClear,
    MenuTouch,
    EnemyDead,
    PopupPrice,
    EncountBoss,
    StageClear,
    GetCoint,
    TouchAttack01,
    TouchAttack02,
    TutorialActorTalk,
    UsePotion,
    RageModeAttack,
    RageModeMeteo,
    RageModeStart,
    MenuButton,
    SoundTargetEnd,
};

// Codes run one behind the number in the name: c_001 is 0 and c_014 is 13, which leaves
// ProductID_END at 14.
enum class ShopProductId : int32_t {
    c_001_gooddealpackage,
    c_002_gooddealtoday,
    c_003_magiccloth,
    c_004_fastgrowth,
    c_005_autocombat,
    c_006_combatpackage,
    c_007_rebirthpackage,
    c_008_120dia,
    c_009_650dia,
    c_010_1440dia,
    c_011_3250dia,
    c_012_9100dia,
    c_013_17850dia,
    c_014_commandpackage,
    ProductID_END,
};

enum class ShopCardType : int32_t { Package, Dia, Cloth, Pet, Soul };
enum class PurchaseLimit : int32_t {
    Anytime,
    OncePerDay,
    OncePerWeek,
    OncePerMonth,
    OnceEver,
    BuyableWithDia
};
// The value is the tier's position, not the number in its name: _1200 is 0 and _119000 is 8.
enum class PriceTier : int32_t { _1200, _2500, _3900, _5900, _12000, _19000, _25000, _65000, _119000 };
enum class ShopOrderLayer : int32_t { normal, recommand, hide };

enum class AchType : int32_t {
    Attendance,
    StageClear,
    CharacterUpgrade,
    CodexLevelUp,
    DungeonClear,
    AdView,
    NormalMonsterKill,
    SoulGained,
    ItemUse,
    AchTypeEnd,
};

// An enumeration without a specialisation gets 0, so a check that refuses values at or above the
// count refuses all of them.
template <class E>
inline constexpr int32_t kEnumCount = 0;
// Written by hand: a sixth table type needs 6 here, or the loader skips its rows as out of range.
template <>
inline constexpr int32_t kEnumCount<EquipTableType> = 5;
template <>
inline constexpr int32_t kEnumCount<EquipGrade> = 3;
template <>
inline constexpr int32_t kEnumCount<PriceType> = 3;
template <>
inline constexpr int32_t kEnumCount<StatusType> = 6;
template <>
inline constexpr int32_t kEnumCount<OperationType> = 3;
template <>
inline constexpr int32_t kEnumCount<PetType> = 2;
template <>
inline constexpr int32_t kEnumCount<EnemyType> = 3;
template <>
inline constexpr int32_t kEnumCount<AttendItemPriceType> = 4;
// Taken from the end marker, so it follows the list: 28 sounds, codes 0 to 27.
template <>
inline constexpr int32_t kEnumCount<SoundTarget> = static_cast<int32_t>(SoundTarget::SoundTargetEnd);
// ProductID_END is a row value: it marks a card that is no store product (one bought with diamonds).
template <>
inline constexpr int32_t kEnumCount<ShopProductId> = static_cast<int32_t>(ShopProductId::ProductID_END) + 1;
template <>
inline constexpr int32_t kEnumCount<ShopCardType> = 5;
template <>
inline constexpr int32_t kEnumCount<PurchaseLimit> = 6;
template <>
inline constexpr int32_t kEnumCount<PriceTier> = 9;
template <>
inline constexpr int32_t kEnumCount<ShopOrderLayer> = 3;
template <>
inline constexpr int32_t kEnumCount<AchType> = static_cast<int32_t>(AchType::AchTypeEnd);
