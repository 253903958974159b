#include "combat/effects/buff_control.h"

#include <array>
#include <cmath>

#include "combat/effects/attack_recalc.h"
#include "combat/effects/berserker_rage.h"
#include "state/potion_table.h"
#include "combat/effects/whole_number_text.h"
#include "combat/player_combat.h"
#include "engine/time.h"
#include "state/item_table.h"
#include "state/player_data.h"

namespace {

// The widget text shows nothing below this many seconds (it rounds to zero).
constexpr float kHalfSecond = 0.5f;

// Less than half a tick left ends the buff: the float steps drift by a little over a long buff, and
// a leftover that small would otherwise cost a whole extra tick.
constexpr float kEndResidue = BuffControl::kTickSeconds / 2;

// A frame longer than this many ticks (an hour, say a suspended desktop) counts as this long: no
// buff lasts that long, and a corrupt huge buff time cannot keep one frame ticking for ever.
constexpr int kMaxTicksPerFrame = 36'000;

float CountDown(float seconds) {
    const float left = seconds - BuffControl::kTickSeconds;
    return left < kEndResidue ? 0 : left;
}

bool AttackBuffRunning(const std::vector<float>& buffs) {
    const auto attack = static_cast<size_t>(PotionKind::Red);
    return attack < buffs.size() && buffs[attack] > 0;
}

}  // namespace

std::string BuffControl::RemainTimeText(float seconds) {
    if (!(seconds >= kHalfSecond)) return "";
    return WholeNumberText::Of(seconds);
}

float BuffControl::FillAmount(float seconds, float length) {
    return length > 0 ? seconds / length : 0;
}

void BuffControl::Update() {
    if (BuffsStandStill()) return;
    time -= engine::Time::deltaTime();
    for (int ticks = 1; time <= 0; ++ticks) {
        const bool counting = Tick();
        time += kTickSeconds;
        // With nothing left to count down, further ticks would only hide the widgets again.
        if (time <= 0 && (!counting || ticks >= kMaxTicksPerFrame)) {
            time = kTickSeconds - std::fmod(-time, kTickSeconds);
        }
    }
}

bool BuffControl::BuffsStandStill() const {
    const PlayerCombat& combat = PlayerCombat::Required();
    return combat.isFirstLoginScreen() || (combat.isCombatPause && !combat.isCombatWorldBoss);
}

bool BuffControl::Tick() {
    std::vector<float>& buffs = PlayerData::Record().BuffArray;
    const ItemTable& table = ItemTable::Required();
    const std::array<std::vector<BuffUI>*, kPotionKindCount> widgets = {&RedPotion, &GreenPotion,
                                                                        &YellowPotion};
    const bool attackBuffWasRunning = AttackBuffRunning(buffs);
    bool counting = false;
    for (size_t k = 0; k < widgets.size() && k < buffs.size(); ++k) {
        // A buff counts down through its widgets: with none in the scene it stands still.
        if (widgets[k]->empty()) continue;
        const bool running = buffs[k] > 0;
        if (running) buffs[k] = CountDown(buffs[k]);
        const float length = k < table.buffs.size() ? table.buffs[k].remainTime_max : 0;
        for (BuffUI& widget : *widgets[k]) {
            if (running) {
                if (widget.spt_fillamount) widget.spt_fillamount->fillAmount = FillAmount(buffs[k], length);
                if (widget.text_remainTime) widget.text_remainTime->text = RemainTimeText(buffs[k]);
            }
            if (widget.obj_parent) widget.obj_parent->SetActive(running);
        }
        counting = counting || buffs[k] > 0;
    }
    if (attackBuffWasRunning != AttackBuffRunning(buffs)) AttackRecalc::Run(BerserkerRage::RageModeOn());
    return counting;
}
