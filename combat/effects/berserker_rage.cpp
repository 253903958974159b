/*
 * Runs the rage gauge as a two-state loop: GetRage fills it until rage starts, then Update drains
 * it until rage ends. Both switches go through SetRageMode, which updates the look and the attack
 * values together.
 */
#include "combat/effects/berserker_rage.h"

#include <algorithm>

#include "combat/effects/attack_recalc.h"
#include "combat/effects/whole_number_text.h"
#include "engine/time.h"
#include "shell/sound.h"

void BerserkerRage::GetRage(int32_t points) {
    if (isBerserkerRageMode) return;
    value += static_cast<float>(points);
    // Tested before RefreshGauge clamps: with the default max, 499 + 3 = 502 starts rage and is
    // then cut to 500.
    if (value >= max) {
        Sound::Required().PlaySound(SoundTarget::RageModeStart);
        SetRageMode(true);
    }
    RefreshGauge();
}

void BerserkerRage::RefreshGauge() {
    value = std::clamp(value, 0.0f, kGaugeBound);
    if (br_Value == nullptr) return;
    // Written in place: the label keeps its storage.
    std::string& text = br_Value->text;
    if (isBerserkerRageMode) {
        // With the defaults the drain is 500 / 10 = 50 per second, so a gauge of 150 shows 3
        // seconds left.
        const float perSecond = max / t;
        text = rageLabel_.Text();
        text += ' ';
        WholeNumberText::Append(text, value / perSecond);
    } else {
        text.clear();
        WholeNumberText::Append(text, value);
        text += " / ";
        WholeNumberText::Append(text, max);
    }
}

void BerserkerRage::Start() {
    RefreshGauge();
}

void BerserkerRage::Update() {
    if (!isBerserkerRageMode) return;
    value -= max / t * engine::Time::deltaTime();
    if (value <= 0) SetRageMode(false);
    RefreshGauge();
}

void BerserkerRage::SetRageMode(bool on) {
    isBerserkerRageMode = on;
    if (links.showRageLook) links.showRageLook(on);
    AttackRecalc::Run(on);
}
