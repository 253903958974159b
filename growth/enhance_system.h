#pragma once
// The stat upgrade panel: five rows (attack, attack rate, critical chance and critical damage for
// gold, total damage for Dia), each with its level, value, price and a hold-to-repeat button, and a
// status sheet of 15 derived values; rebuilt about once a second.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "growth/enhance_button.h"
#include "growth/enhance_group.h"
#include "growth/status_group.h"

struct PlayerSaveData;

class EnhanceSystem : public engine::Component, public engine::Singleton<EnhanceSystem> {
  public:
    static constexpr int32_t kTotalDamagePriceDia = 10;
    static constexpr float kRefreshSeconds = 1;
    static constexpr int kStatusLineCount = 15;
    // The type texts of the five rows, in row order.
    static constexpr std::array<std::string_view, 5> kTypes = {"ATK", "RATE", "CRI", "CRID", "TOTALD"};

    // Makes the panel under `parent` (hidden until its menu opens it) and the upgrade mark beside it;
    // the panel is this scene's EnhanceSystem also while hidden.
    static EnhanceSystem* Create(engine::GameObject* parent);

    // One upgrade of the kind named by the type text; a short balance or a reached cap changes nothing.
    void Btn_Enhance(std::string_view type);
    // Rebuilds the five rows.
    void Init();
    // Rewrites the status sheet.
    void RefreshStatus();
    // One level of the gold kind with the lowest price the gold covers, below its cap; false when no
    // gold kind can be bought. Total damage is left out: it costs Dia.
    bool BuyCheapestAffordable();

    // The five rows in type order.
    std::array<EnhanceGroup*, 5> Groups() {
        return {&group_ATK, &group_RATE, &group_CRI, &group_CRID, &group_TOTALD};
    }

    EnhanceGroup group_ATK;
    EnhanceGroup group_RATE;
    EnhanceGroup group_CRI;
    EnhanceGroup group_CRID;
    EnhanceGroup group_TOTALD;
    StatusGroup group_Status_ATK;
    std::array<EnhanceButton*, 5> buttons{};
    engine::GameObject* Spt_NewMark = nullptr;
    float time = kRefreshSeconds;

  protected:
    // The rows and the stat sheet show the record as soon as the panel opens.
    void OnEnable() override {
        RefreshStatus();
        Init();
    }
    void Update() override;

  private:
    // Shows the mark exactly when the gold covers the price of at least one gold kind (caps aside).
    void RefreshUpgradeMark(const PlayerSaveData& data);
    void UpgradeDone();
};
