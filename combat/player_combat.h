#pragma once
// Runs stage combat: holds the combat state every combat component reads, advances the heroine's attack
// timer, turns the timer and taps into shots at the current target, and carries the stage sequences.

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "combat/combat_state.h"
#include "combat/stage.h"
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/link.h"
#include "engine/singleton.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "state/dungeon.h"
#include "state/enemy.h"
#include "state/player_save_data.h"
#include "state/pref_keys.h"
#include "state/table_enums.h"
#include "state/unit_math.h"

class EnemyReceiver;
class PlayerData;
class WeaponControl;

class PlayerCombat : public engine::Component, public engine::Singleton<PlayerCombat>, public CombatState {
  public:
    // What this frame's input asks for.
    enum class InputType { none, timer, tap };

    // Preference keys of the three automatic potion switches (the settings panel writes them).
    static constexpr std::array<std::string_view, 3> kAutoPotionKeys = PrefKeys::AutoItem;
    // The clear banner's state that plays its animation.
    static constexpr const char* kStageClearState = "Play";

    float waitTime_SceneIntro = 1;
    float waitTime_SceneClear = 1;
    float waitTime_SceneBoss = 1;
    bool AutoPotionUse = false;
    // A developer switch of the HUD's first automation button; nothing in play reads it.
    bool FullAutoCheatMode = false;
    std::vector<EnemyReceiver*> normals;
    EnemyReceiver* boss = nullptr;
    STAGE nowSTAGE;
    engine::GameObject* pivot_BOSS_RetryBtn = nullptr;
    engine::Animator* Text_StageClear = nullptr;
    // The dungeon being fought; the dungeon mode sets it before its stage start.
    const Dungeon* dungeon_data = nullptr;
    engine::GameObject* Group_Dungeon = nullptr;
    engine::GameObject* Load_DissolveScript = nullptr;
    bool isCombatWorldBoss = false;
    WeaponControl* weaponControl = nullptr;
    EnemyReceiver* target = nullptr;
    InputType inputType = InputType::none;

    // What combat asks of components of modes built elsewhere (start-up, world boss, dungeons, heroine,
    // reward popups). Their owners fill these in; an empty one stands for a component not in the scene.
    struct Links {
        engine::Link<bool()> isFirstLoginScreen{"PlayerCombat.isFirstLoginScreen"};
        engine::Link<bool()> isWBStart{"PlayerCombat.isWBStart"};
        // The world boss attack window is open.
        engine::Link<bool()> isWBAttackWindowOpen{"PlayerCombat.isWBAttackWindowOpen"};
        engine::Link<bool()> isItemPopupShowing{"PlayerCombat.isItemPopupShowing"};
        // The heroine's attack animation after a tap shot.
        engine::Link<void()> playAttackAnimation{"PlayerCombat.playAttackAnimation"};
        // Queues the reward popup of an equipment row the player was given.
        engine::Link<void(const Equip&)> pushEquipPopup{"PlayerCombat.pushEquipPopup"};
        // Toggles a pet into play without evicting another one.
        engine::Link<void(int32_t indexOfList)> togglePet{"PlayerCombat.togglePet"};
        // The review notice of stage 101 (start-up owns the title notice).
        engine::Link<void()> showReviewNotice{"PlayerCombat.showReviewNotice"};
    } links;

    // Called once when the game is entered: arms the attack timer and starts the record's stage.
    void InitPlayerCombat();
    void AttackStep();
    InputType ReadInput();
    EnemyReceiver* SelectPriority() const;
    void StartStageClear();
    bool IsItemPopupClosed() const;

    void INIT_STAGE(int32_t s) override;
    void report_EnemyDead(CombatType kind, const Enemy* row,
                          const engine::SpriteRenderer::Bounds& bounds) override;
    bool isBossTimerHeld() const override;
    void BossTimedOut() override;
    // The boss bar for a dungeon boss (entering) or after a dungeon (leaving).
    void BossStatusReset(const Dungeon* row, bool leaving, const mpz_class& hitPoints);
    // The give-up button: the next boss timer frame acts as a time-out.
    void ExitBossRoom();

    // Starts a dungeon fight against the row's boss (the row outlives the fight: it is a table row).
    // Combat pauses until the boss has come on.
    void Init_Dungeon(const Dungeon& dungeon);
    void Clear_Dungeon() override;
    // The dungeon timer ran out: back to Normal combat at once, so the stage start the timer begins
    // sets up the record's stage and not the dungeon boss again.
    void Fail_Dungeon();
    // From Init_Dungeon to the end of the clear or failure sequence.
    bool isDungeonRunning() const { return dungeonRunning_; }

    bool isFirstLoginScreen() const override {
        return links.isFirstLoginScreen && links.isFirstLoginScreen();
    }

  protected:
    void Update() override;

  private:
    engine::Sequence StageInitRoutine(int32_t s);
    engine::Sequence DungeonEnterRoutine(const Dungeon& row);
    engine::Sequence DungeonClearRoutine();
    engine::Sequence DungeonFailRoutine();
    // Shows the dissolve cover and plays it (reversed: the cover closes); gives its duration.
    float PlayDissolve(bool reverse);
    void DropDungeonItems(const Dungeon& row);
    void DropDungeonCurrency(const Dungeon& row);
    // The end of every dungeon: Normal combat, the stage boss kind back on the boss slot.
    void ReturnToNormal();
    // Combat resumes at the record's stage.
    void ResumeRecordStage();
    engine::Sequence StageClearRoutine();
    // False when there is no boss row to fight.
    bool SetUpBossWave(int32_t s);
    void SetUpNormalWave(int32_t s);
    void FinishStageStart();
    void GrantStageUnlocks(PlayerSaveData& data);
    void GrantStagePet(PlayerSaveData& data, bool bossFight);
    void GrantEquip(PlayerSaveData& data, const Equip& row);
    void RecordStageClear(PlayerData& player);
    // The counters of a kill; false when its row is missing or names no equipment row.
    bool CountKill(PlayerData& player, const Enemy* row);
    void ShowSlots();
    void UseAutoPotions();
    bool retryShowing() const;

    bool dungeonRunning_ = false;
    // The potion switches as last read, and the preferences' change count they were read at.
    std::array<bool, kAutoPotionKeys.size()> autoPotionOn_{};
    uint64_t autoPotionPrefs_ = UINT64_MAX;
};
