/*
 * Checks which pets of the roster are shown, where they stand and which figures they carry after a
 * layout, then the damage conversion and the loading of the scene values. The layout tests write
 * the player's record and the ratios of a table row, run InitPetCombat directly or through Layout,
 * and read the pet objects back. Order matters: a change to the record reaches a pet's stored
 * figures at the next layout, and a pause outside the world boss or the first login screen holds
 * that layout off. Normal play goes by the chosen list, the world boss by ownership, each with its
 * own list of places.
 */
#include "combat/pet/pet_combat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "state/stat_calc.h"
#include "state/unit_math.h"
#include "tests/combat/pet_scene_test.h"

namespace {

using pettest::PetSceneTest;

class PetLayoutTest : public PetSceneTest {
  protected:
    // Every pet of the roster is shown at the given position index, or hidden when it has none.
    void ExpectPlaced(const std::map<int32_t, size_t>& placed, const std::vector<engine::Vector3>& places) {
        for (PetObject* pet : roster->pets) {
            const int32_t row = pet->data->IndexOfList;
            const auto it = placed.find(row);
            const bool shown = it != placed.end();
            EXPECT_EQ(pet->isWork, shown) << "pet " << row;
            EXPECT_EQ(pet->gameObject()->activeSelf(), shown) << "pet " << row;
            // The position of a hidden pet is not compared, so it may keep the one an earlier
            // layout gave it.
            if (shown) {
                EXPECT_EQ(pet->transform().localPosition(), places.at(it->second)) << "pet " << row;
            }
        }
    }
};

TEST_F(PetLayoutTest, TheRosterHasOnePetPerTableRowInTableOrder) {
    // The loop below indexes both lists with the same j, so a difference in size has to end the
    // test here.
    ASSERT_EQ(roster->pets.size(), items->pets.size());
    ASSERT_EQ(items->pets.size(), 5u);
    for (size_t j = 0; j < roster->pets.size(); ++j) {
        EXPECT_EQ(roster->pets[j]->data, items->pets[j]);
        EXPECT_EQ(roster->pets[j]->sr->sprite, *items->pets[j]->spt);
    }
}

// A place goes by the pet's rank among those in play, counted in table order and not in the order
// of the list: {18, 13, 16} puts 13 at entry 0, 16 at 1 and 18 at 2. A duplicate such as {14, 14}
// takes one place, and numbers without a row, 99 and -1, take none.
TEST_F(PetLayoutTest, PetsInPlayTakeThePositionsInTableOrder) {
    struct Case {
        std::vector<int32_t> active;
        std::map<int32_t, size_t> placed;  // row -> entry of pet_pos
    };
    const Case cases[] = {
        {{}, {}},
        {{16}, {{16, 0}}},
        {{18, 13, 16}, {{13, 0}, {16, 1}, {18, 2}}},
        {{17, 14}, {{14, 0}, {17, 1}}},
        {{14, 14}, {{14, 0}}},
        {{99, -1, 16}, {{16, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.active));
        // All cases share one scene, so each layout also has to hide what the case before it
        // showed: after 13, 16 and 18, the case {17, 14} expects these three to be gone.
        Layout(c.active);
        ExpectPlaced(c.placed, roster->pet_pos);
    }
}

TEST_F(PetLayoutTest, PetsBeyondThePositionsStayHiddenAndAreReported) {
    engine::LogCapture log;
    // Four pets meet three positions. 17 comes first in the list but last in table order, so it is
    // the one left out.
    Layout({17, 16, 14, 13});
    ExpectPlaced({{13, 0}, {14, 1}, {16, 2}}, roster->pet_pos);
    EXPECT_TRUE(log.Contains("1 pet(s) left out", engine::LogLevel::Error));
}

TEST_F(PetLayoutTest, TheWorldBossShowsEveryOwnedPetAtItsOwnPlaceAndNormalPlayRestoresTheChoice) {
    record().EquipArray[13] = 1;
    record().EquipArray[14] = 0;
    record().EquipArray[16] = 0;
    record().EquipArray[17] = 3;
    record().EquipArray[18] = 0;
    record().List_activePet = {16, 14};
    // Both flags are set together because a pause alone holds the layout off; in the world boss it
    // has to run in spite of the pause.
    combat->isCombatPause = combat->isCombatWorldBoss = true;
    roster->InitPetCombat();
    // Table order 13, 14, 16, 17, 18: the owned 13 and 17 at entries 0 and 3; 16 is chosen but not owned.
    ExpectPlaced({{13, 0}, {17, 3}}, roster->pet_pos_WorldBoss);

    // Back in normal play the chosen list counts again and ownership is not asked: 14 and 16 are
    // shown although their EquipArray entries are 0.
    combat->isCombatPause = combat->isCombatWorldBoss = false;
    roster->InitPetCombat();
    ExpectPlaced({{14, 0}, {16, 1}}, roster->pet_pos);
}

TEST_F(PetLayoutTest, AWorldBossWithMorePetsThanPlacesHidesTheRest) {
    for (const auto& row : items->pets) record().EquipArray[static_cast<size_t>(row->IndexOfList)] = 1;
    // With all five rows owned and two places left, 13 and 14 are shown and 5 - 2 = 3 pets are
    // reported.
    roster->pet_pos_WorldBoss.resize(2);
    combat->isCombatPause = combat->isCombatWorldBoss = true;
    engine::LogCapture log;
    roster->InitPetCombat();
    ExpectPlaced({{13, 0}, {14, 1}}, roster->pet_pos_WorldBoss);
    EXPECT_TRUE(log.Contains("3 pet(s) left out", engine::LogLevel::Error));
}

// The third case joins the world boss with the first login screen: the world boss lifts the hold
// of a pause, but not that of the login screen.
TEST_F(PetLayoutTest, NothingChangesOnTheFirstLoginScreenOrWhilePausedOutsideTheWorldBoss) {
    struct Case {
        const char* name;
        std::function<void(PlayerCombat&, bool)> set;
    };
    const Case cases[] = {
        {"paused", [](PlayerCombat& c, bool on) { c.isCombatPause = on; }},
        {"first login", [](PlayerCombat& c, bool on) { c.links.isFirstLoginScreen = [on] { return on; }; }},
        {"first login in the world boss",
         [](PlayerCombat& c, bool on) {
             c.isCombatPause = c.isCombatWorldBoss = on;
             c.links.isFirstLoginScreen = [on] { return on; };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record().dmg_ATK_last = 1000;
        Layout({13});
        const uint64_t damage = PetOf(13)->ATK_dmg;
        // The state goes on only after 13 has been laid out. The second layout then offers another
        // pet and five times the attack, so a layout that ran even partly would show up in the
        // places or in the damage.
        c.set(*combat, true);
        record().dmg_ATK_last = 5000;
        Layout({16});
        ExpectPlaced({{13, 0}}, roster->pet_pos);
        EXPECT_EQ(PetOf(13)->ATK_dmg, damage) << "stats stay as they were";
        // Left on, the state would also hold off the Layout({13}) that opens the next case.
        c.set(*combat, false);
    }
}

TEST_F(PetLayoutTest, StatsAreTheHeroinesValuesScaledByThePetsRatios) {
    engine::LogCapture log;  // the unusable rate ratios are reported
    const float hero = HeroInterval();
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        uint64_t attack;
        float ratioAttack;
        float ratioRate;
        uint64_t damage;
        float interval;  // in heroine intervals
    };
    // The interval is the heroine's divided by the rate ratio: 2 gives 0.5 and 0.25 gives 4.
    // Damage is the product rounded to nearest and held between 1 and the largest uint64_t, so
    // kMax / 2 x 4 ends at kMax. 1e-45f is above zero, but dividing by so small a float overflows
    // to infinity, so a check for a positive ratio alone would not be enough.
    const Case cases[] = {
        {1000, 0.5f, 2, 500, 0.5f},
        {5, 0.5f, 1, 2, 1},  // 2.5: a half goes to the even neighbour
        {7, 0.5f, 1, 4, 1},  // 3.5
        {3, 0.1f, 1, 1, 1},  // 0.3 rounds to 0, yet a shot deals at least 1
        {0, 0.8f, 1, 1, 1},
        {1000, 0, 1, 1, 1},
        {1000, -2, 1, 1, 1},
        {1000, nan, 1, 1, 1},
        {kMax, 2, 1, kMax, 1},
        {kMax / 2, 4, 0.25f, kMax, 4},
        // A rate ratio that would give no usable interval shoots at the heroine's own.
        {1000, 1, 0, 1000, 1},
        {1000, 1, -1, 1000, 1},
        {1000, 1, nan, 1000, 1},
        {1000, 1, 1e-45f, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.attack << " x " << c.ratioAttack << ", rate " << c.ratioRate);
        SetRatios(14, c.ratioAttack, c.ratioRate);
        record().dmg_ATK_last = c.attack;
        Layout({14});
        const PetObject* pet = PetOf(14);
        EXPECT_EQ(pet->ATK_dmg, c.damage);
        EXPECT_TRUE(std::isfinite(pet->ATK_rate));
        EXPECT_FLOAT_EQ(pet->ATK_rate, hero * c.interval);
        EXPECT_FLOAT_EQ(pet->atkTime, pet->ATK_rate) << "the first shot comes one interval after the layout";
    }
}

TEST_F(PetLayoutTest, CriticalValuesAndTheDamagePerSecondText) {
    record().Level_cri = 100;
    record().Level_crid = 50;
    record().Level_rate = 0;
    record().dmg_ATK_last = 1000;
    SetRatios(16, 0.5f, 2, 1.5f, 0.5f);
    Layout({16});
    const PetObject* pet = PetOf(16);
    EXPECT_FLOAT_EQ(pet->ATK_cri, StatCalc::CritChance(record()) * 1.5f);
    EXPECT_FLOAT_EQ(pet->ATK_crid, StatCalc::CritDamage(record(), player->defaultData, false) * 0.5f);
    // 0.5 x 1000 x 2 per heroine interval of one second.
    ASSERT_FLOAT_EQ(HeroInterval(), 1);
    EXPECT_EQ(pet->DPS, UnitMath::ULongToText(1000));
}

TEST_F(PetLayoutTest, AnUnusableRateRatioIsReportedOncePerRowAndTheTextShowsTheHeroinesPace) {
    SetRatios(14, 1, 0);
    record().Level_rate = 0;
    record().dmg_ATK_last = 1000;
    engine::LogCapture log;
    // The report has to be remembered from one layout to the next, since each of the three meets
    // the same ratio of 0.
    for (int i = 0; i < 3; ++i) Layout({14});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("pet_baby_dragon"));
    ASSERT_FLOAT_EQ(HeroInterval(), 1);
    EXPECT_EQ(PetOf(14)->DPS, UnitMath::ULongToText(1000));
}

TEST_F(PetLayoutTest, ABonusRecomputeLaysOutAgainWithTheNewAttackAndKeepsThePetsInPlay) {
    // With an attack ratio of 1 the pet's damage equals the heroine's attack, which allows the
    // direct comparison at the end.
    SetRatios(13, 1, 1);
    Layout({13, 14, 16});
    const uint64_t before = PetOf(13)->ATK_dmg;
    // A fourth pet is granted while three are in play: the record's choice stays as it was.
    record().EquipArray[18] += 1;
    record().Level_dmg += 10;
    // No Layout call follows: RefreshEquipBonus has to run the layout itself, and only after
    // storing the new attack, or the pet would keep the old figure.
    player->RefreshEquipBonus();
    ExpectPlaced({{13, 0}, {14, 1}, {16, 2}}, roster->pet_pos);
    EXPECT_GT(PetOf(13)->ATK_dmg, before);
    EXPECT_EQ(PetOf(13)->ATK_dmg, record().dmg_ATK_last) << "the layout reads the recomputed attack";
}

TEST(PetDamageTest, ConversionsSaturateAndNeverGoBelowOne) {
    using Rounding = PetObject::Rounding;
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    struct Case {
        uint64_t attack;
        float ratio;
        uint64_t nearest;
        uint64_t towardZero;
    };
    // Nearest takes a half to the even neighbour, so 1.5 and 2.5 both give 2, while towardZero
    // cuts them to 1 and 2. A zero, negative or NaN product gives 1, an infinite one kMax. Half of
    // kMax is expected as 2^63 even when cutting, which fits floating-point arithmetic where kMax
    // has become 2^64. The last row, 2^62 x 4.5, lies above 2^64 and saturates.
    const Case cases[] = {
        {1000, 0.5f, 500, 500},
        {3, 0.5f, 2, 1},
        {5, 0.5f, 2, 2},
        {9, 0.3f, 3, 2},  // 2.7
        {1, 0.3f, 1, 1},
        {0, 1, 1, 1},
        {1000, 0, 1, 1},
        {1000, -0.5f, 1, 1},
        {1000, std::numeric_limits<float>::quiet_NaN(), 1, 1},
        {1000, std::numeric_limits<float>::infinity(), kMax, kMax},
        {kMax, 1, kMax, kMax},
        {kMax, 0.5f, uint64_t{1} << 63, uint64_t{1} << 63},
        {uint64_t{1} << 62, 4.5f, kMax, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.attack << " x " << c.ratio);
        EXPECT_EQ(PetObject::ScaledDamage(c.attack, c.ratio, Rounding::nearest), c.nearest);
        EXPECT_EQ(PetObject::ScaledDamage(c.attack, c.ratio, Rounding::towardZero), c.towardZero);
    }
}

TEST(PetSceneValuesTest, TheShippedValuesLoadAndBrokenOnesAreRefusedByName) {
    const auto shipped = PetCombatSceneValues::Load();
    ASSERT_TRUE(shipped.Ok()) << shipped.Error();
    EXPECT_EQ(shipped.Value().pet_pos.size(), 3u);
    EXPECT_EQ(shipped.Value().pet_Bullet.BulletSpeed, 2);

    const auto text = engine::Resources::LoadText(PetCombatSceneValues::kResource);
    ASSERT_TRUE(text.has_value());
    struct Case {
        const char* name;
        std::function<void(nlohmann::ordered_json&)> edit;
        const char* error;
    };
    // Each edit breaks one value, and the error text has to contain the key given in the last
    // column.
    const Case cases[] = {
        {"two positions", [](auto& j) { j["pet_pos"].erase(2); }, "pet_pos"},
        {"no world boss place", [](auto& j) { j["pet_pos_WorldBoss"] = nlohmann::ordered_json::array(); },
         "pet_pos_WorldBoss"},
        {"size 0", [](auto& j) { j["PetSize"] = 0; }, "PetSize"},
        {"speed 0", [](auto& j) { j["pet_Bullet"]["BulletSpeed"] = 0; }, "BulletSpeed"},
        {"text as size", [](auto& j) { j["pet_Bullet"]["size"] = "big"; }, "size"},
        {"missing effect", [](auto& j) { j["pet_Bullet"].erase("ps_End"); }, "ps_End"},
        {"missing positions", [](auto& j) { j.erase("pet_pos"); }, "pet_pos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed anew for each case, so that the edit of one case does not carry over into the
        // next.
        auto json = nlohmann::ordered_json::parse(*text);
        c.edit(json);
        const auto parsed = PetCombatSceneValues::Parse(json.dump());
        ASSERT_FALSE(parsed.Ok());
        EXPECT_NE(parsed.Error().find(c.error), std::string::npos) << parsed.Error();
    }
    // Text that is not complete JSON has to come back as a failed result too, not as an exception
    // from the parser.
    EXPECT_FALSE(PetCombatSceneValues::Parse("{").Ok());
}

}  // namespace
