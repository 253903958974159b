/*
 * Chooses the battle background and hands its name to the sprite through Set. SetBackgroundIndex
 * only changes the record, so the new choice appears once SetDefault runs.
 */
#include "combat/effects/bg_changer.h"

#include "engine/log.h"
#include "engine/random.h"
#include "state/player_data.h"

void BGchanger::SetDefault() {
    if (DefaultBackground.empty()) {
        engine::Log::Error("BGchanger.SetDefault: there are no default backgrounds");
        return;
    }
    // A reference into the player's record, so the reset to 0 below also corrects the stored
    // value.
    int32_t& stored = PlayerData::Record().BackGroundIndex;
    if (stored < 0 || static_cast<size_t>(stored) >= DefaultBackground.size()) {
        engine::Log::Warning("BGchanger.SetDefault: background " + std::to_string(stored) +
                             " is not among the " + std::to_string(DefaultBackground.size()) +
                             " default backgrounds; showing the first");
        stored = 0;
    }
    Set(DefaultBackground[static_cast<size_t>(stored)]);
}

void BGchanger::SetBossBG() {
    if (BossBackGround.empty()) {
        engine::Log::Error("BGchanger.SetBossBG: there are no boss backgrounds");
        return;
    }
    // The upper bound is exclusive: three pictures give an index from 0 to 2.
    Set(BossBackGround[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(BossBackGround.size())))]);
}

void BGchanger::SetBackgroundIndex() {
    PlayerData::Record().BackGroundIndex =
        engine::Random::Range(0, static_cast<int>(DefaultBackground.size()));
}

void BGchanger::Set(const std::string& picture) {
    if (mySprite) mySprite->sprite = picture;
}
