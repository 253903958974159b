/*
 * Flies one pickup along its curve, then credits the reward and goes back to the pool. Drop sets
 * the path and amount, and Update does the rest. Gold travels in getAmount and the other
 * currencies in getAmount_int, with type telling Credit which one to read.
 */
#include "combat/effects/particle_gold_child.h"

#include "combat/object_pool.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "shell/re_act_ui.h"
#include "state/bezier.h"

void ParticleGold_child::Drop(const std::array<engine::Vector3, 4>& path, uint64_t amount) {
    new_point = path;
    type = PriceType::Gold;
    getAmount = amount;
}

void ParticleGold_child::Drop(const std::array<engine::Vector3, 4>& path, int32_t amount, PriceType kind) {
    new_point = path;
    type = kind;
    getAmount_int = amount;
}

void ParticleGold_child::Update() {
    Movet += engine::Time::deltaTime();
    // Movet is both the seconds flown and the curve parameter, which agree only while the flight
    // lasts one second.
    transform().SetLocalPosition(Bezier::CubicPoint(new_point, Movet));
    if (Movet > kFlightSeconds) {
        // Drop does not reset the time, so without this a reused pickup would arrive again on its
        // first update.
        Movet = 0;
        Credit();
        pool->Return(gameObject());
    }
}

void ParticleGold_child::Credit() const {
    ReActUI& wallet = ReActUI::Required();
    switch (type) {
        case PriceType::Soul:
            wallet.ReAct_Soul(getAmount_int);
            break;
        case PriceType::Dia:
            wallet.ReAct_Dia(getAmount_int);
            break;
        case PriceType::Gold:
            wallet.ReAct_Gold(getAmount, GoldChangeSign::positive);
            break;
    }
}
