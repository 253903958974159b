#include "combat/world_boss/wb_table_loader.h"

#include <string>

#include "engine/log.h"
#include "state/unit_math.h"

namespace {

// 10^18, the first level's hit points.
const mpz_class kFirstLevelHP("1000000000000000000");
constexpr int32_t kFirstTryPrice = 30;
constexpr int32_t kFirstCompletePrice = 1500;
// Each level has half again the hit points of the one before, the remainder of the halving dropped.
constexpr int32_t kGrowthDivisor = 2;
constexpr int32_t kGrowthFactor = 3;
// TryPrice = 3 x level + 27; CompletePrice = 50 x TryPrice.
constexpr int32_t kTryPricePerLevel = 3;
constexpr int32_t kTryPriceBase = 27;
constexpr int32_t kCompletePerTry = 50;

}  // namespace

WB_LevelRow WB_TableLoader::GetData(int32_t level) {
    WB_LevelRow row;
    if (level < 2) {
        row.Index = 1;
        row.HP_MAX = kFirstLevelHP;
        row.TryPrice = kFirstTryPrice;
        row.CompletePrice = kFirstCompletePrice;
    } else {
        if (level > kHighestLevel) {
            engine::Log::Warning("WB_TableLoader: level " + std::to_string(level) +
                                 " is above the highest, " + std::to_string(kHighestLevel) +
                                 "; that level's row is used");
            level = kHighestLevel;
        }
        row.Index = level;
        row.HP_MAX = kFirstLevelHP;
        for (int32_t i = 1; i < level; ++i) row.HP_MAX = row.HP_MAX / kGrowthDivisor * kGrowthFactor;
        row.TryPrice = kTryPricePerLevel * level + kTryPriceBase;
        row.CompletePrice = kCompletePerTry * row.TryPrice;
    }
    row.HP = row.HP_MAX;
    row.HP_MAX_unitStr = UnitMath::BigToText(row.HP_MAX);
    return row;
}
