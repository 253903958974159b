/*
 * Stores the new state before invoking listeners, so isOn() already agrees with the event.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

}  // namespace engine
