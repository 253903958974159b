#pragma once
// Enumerations that table rows carry; they travel in the table dump as their integer values.
// EnumCount<E> is the number of values a row may hold (end markers are not row values).

#include <cstdint>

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

template <class E>
struct EnumCount;
template <>
struct EnumCount<EquipTableType> {
    static constexpr int32_t value = 5;
};
template <>
struct EnumCount<EquipGrade> {
    static constexpr int32_t value = 3;
};
template <>
struct EnumCount<PriceType> {
    static constexpr int32_t value = 3;
};
template <>
struct EnumCount<StatusType> {
    static constexpr int32_t value = 6;
};
template <>
struct EnumCount<OperationType> {
    static constexpr int32_t value = 3;
};
template <>
struct EnumCount<PetType> {
    static constexpr int32_t value = 2;
};
template <>
struct EnumCount<EnemyType> {
    static constexpr int32_t value = 3;
};
template <>
struct EnumCount<AttendItemPriceType> {
    static constexpr int32_t value = 4;
};
template <>
struct EnumCount<SoundTarget> {
    static constexpr int32_t value = static_cast<int32_t>(SoundTarget::SoundTargetEnd);
};
template <>
struct EnumCount<ShopProductId> {
    static constexpr int32_t value = static_cast<int32_t>(ShopProductId::ProductID_END);
};
template <>
struct EnumCount<ShopCardType> {
    static constexpr int32_t value = 5;
};
template <>
struct EnumCount<PurchaseLimit> {
    static constexpr int32_t value = 6;
};
template <>
struct EnumCount<PriceTier> {
    static constexpr int32_t value = 9;
};
template <>
struct EnumCount<ShopOrderLayer> {
    static constexpr int32_t value = 3;
};
template <>
struct EnumCount<AchType> {
    static constexpr int32_t value = static_cast<int32_t>(AchType::AchTypeEnd);
};
