#pragma once
// Test fixture: a fresh scene driven by fixed 0.025 s frames (40 a second, the game's target rate), and a
// journal for components and sequences to note what they did.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"

namespace engine {

class SceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.025f;

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(kFrame);
    }

    // Declared before the scene so hooks run while the scene is torn down can still write to it.
    std::vector<std::string> journal;
    Scene scene;
};

}  // namespace engine
