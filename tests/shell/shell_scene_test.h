#pragma once
// Test fixture: a fresh scene with a canvas, run in fixed 0.025 s frames, and the text lookup reading
// the shell tests' own small text table.

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "platform/file_io.h"
#include "shell/localization.h"
#include "tests/shell/shell_fixture.h"

namespace shelltest {

class ShellSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.025f;

    ShellSceneTest() {
        Localization::Reset();
        Localization::SetTableSource(
            [] { return platform::ReadWholeFile(FixturePath("LocalizationText.xml")); });
    }
    ~ShellSceneTest() override { Localization::Reset(); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(kFrame);
    }

    engine::Scene scene;
    engine::GameObject* canvas = scene.CreateObject("Canvas");
};

}  // namespace shelltest
