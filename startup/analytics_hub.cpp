/*
 * Decides at app close whether the player's record is saved, and turns a purchase into one
 * analytics event. The two paths share no state.
 */
#include "startup/analytics_hub.h"

#include <string>

#include "combat/player_combat.h"
#include "engine/log.h"
#include "startup/game_initialize.h"
#include "state/player_data.h"

void AnalyticsHub::OnApplicationQuit() {
    // The app may be closing with its scene already coming down: what is gone is passed over.
    const PlayerCombat* combat = PlayerCombat::Instance();
    const GameInitialize* init = GameInitialize::Instance();
    // A missing object does not block the save; only one that exists and reports a pause or the
    // title does.
    if ((combat != nullptr && combat->isCombatPause) || (init != nullptr && init->isFirstLoginScreen()))
        return;
    // Set once the checks pass, so it is true even when no PlayerData is left to save.
    quitFlag = true;
    PlayerData* player = PlayerData::Instance();
    if (player == nullptr) {
        engine::Log::Error("[OnApplicationQuit] PlayerData is null");
        return;
    }
    player->Save();
}

// The amount is sent as text with six decimals: 4.99 becomes "4.990000".
void AnalyticsHub::Call_ProductTransaction(std::string_view productId, double amount,
                                           std::string_view currency, std::string_view /*receipt*/,
                                           std::string_view /*signature*/) {
    if (service_ == nullptr) return;
    (void)service_->LogEvent(kTransactionEvent, {{"productId", std::string(productId)},
                                                 {"amount", std::to_string(amount)},
                                                 {"currency", std::string(currency)}});
}
