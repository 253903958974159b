/*
 * Each LateUpdate sets alpha to 1 minus the factor, so 0.25 gives 0.75.
 */
#include "combat/dungeon/dissolve_cover.h"

void DissolveCover::LateUpdate() {
    if (picture && dissolve) picture->color.a = 1 - dissolve->effectFactor;
}
