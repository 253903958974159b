#pragma once
// Recomputes the stored attack values when rage mode or the attack buff starts or ends, so the
// shots' 64-bit damage follows the multipliers at once.

class AttackRecalc {
  public:
    // With the record's levels, the running buffs and the given rage state; nothing without a player
    // record in the scene.
    static void Run(bool rageMode);
};
