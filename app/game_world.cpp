#include "app/game_world.h"

GameWorld::GameWorld(const CommandLine&) {
    scene_.MakeCurrent();
}

engine::Vector2 GameWorld::fieldTapPoint() const { return {360, 700}; }

void GameWorld::Report(platform::Json&) const {}

void GameWorld::Shutdown() {}
