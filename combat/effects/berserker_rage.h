#pragma once
// The berserker rage gauge: one point per shot; a full gauge starts rage mode, which drains the gauge
// over its length and multiplies the heroine's attack while it lasts.

#include <cstdint>
#include <functional>

#include "combat/effects/localized_label.h"
#include "engine/component.h"
#include "engine/link.h"
#include "engine/singleton.h"
#include "engine/ui/text.h"

class BerserkerRage : public engine::Component, public engine::Singleton<BerserkerRage> {
  public:
    static constexpr float kMaxAtCreation = 500;
    static constexpr float kLengthAtCreation = 10;
    // The gauge is clamped to this fixed bound, not to `max`.
    static constexpr float kGaugeBound = 500;
    static constexpr const char* kRageLabelKey = "UI_ETC_011";

    // The scene's gauge is in rage mode.
    static bool RageModeOn() { return Required().isBerserkerRageMode; }

    float value = 0;
    float max = kMaxAtCreation;
    // Seconds rage mode lasts.
    float t = kLengthAtCreation;
    engine::Text* br_Value = nullptr;
    bool isBerserkerRageMode = false;

    // What rage asks of the heroine's look (built elsewhere); empty: no heroine in the scene.
    struct Links {
        // Shows the rage look (true) or the normal one (false).
        engine::Link<void(bool rage)> showRageLook{"BerserkerRage.showRageLook"};
    } links;

    // Adds points outside rage mode; the point that fills the gauge starts rage mode.
    void GetRage(int32_t points);
    // Clamps the gauge and writes its text: seconds left in rage mode, else "value / max".
    void RefreshGauge();

  protected:
    void Start() override;
    // The drain runs whether or not combat is paused.
    void Update() override;

  private:
    void SetRageMode(bool on);

    LocalizedLabel rageLabel_{kRageLabelKey};
};
