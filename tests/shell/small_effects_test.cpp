/*
 * Runs three small per-frame effects on an object with a sprite renderer and checks what they
 * leave on the renderer or the transform. A test adds its component, sets the component's public
 * fields where it needs to, then steps the scene in frames of 0.025 s. The expected values
 * therefore follow from a frame count, and a change of the frame length would shift them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/sprite_renderer.h"
#include "shell/blink.h"
#include "shell/rect_transform_target.h"
#include "shell/scrolling_spt.h"
#include "tests/shell/shell_scene_test.h"

namespace {

class SmallEffectsTest : public shelltest::ShellSceneTest {
  protected:
    // Members are built top down after the base fixture, so the scene exists here, and the
    // renderer below can be added to this object.
    engine::GameObject* object = scene.CreateObject("Effect");
    engine::SpriteRenderer* render = object->AddComponent<engine::SpriteRenderer>();
};

TEST_F(SmallEffectsTest, BlinkTogglesForItsDurationAndEndsVisible) {
    auto* blink = object->AddComponent<Blink>();
    RunFrames(10);
    EXPECT_TRUE(render->enabled()) << "nothing happens until the blink is started";

    blink->startBlinking = true;
    int flips = 0;
    int frames = 0;
    bool visible = render->enabled();
    // The cap of 100 frames ends the loop even if the blink never clears its own flag.
    while (blink->startBlinking && frames < 100) {
        RunFrames(1);
        ++frames;
        if (render->enabled() != visible) ++flips;
        visible = render->enabled();
    }
    EXPECT_NEAR(frames, 40, 1) << "one second of 0.025 s frames";
    // A switch every 4 frames gives 10 flips in 40 frames and one every 5 frames gives 8, so the
    // range allows for timer rounding that delays a switch by a frame.
    EXPECT_GE(flips, 8) << "about every 0.1 s";
    EXPECT_LE(flips, 10);
    EXPECT_TRUE(render->enabled());
    EXPECT_EQ(blink->spriteBlinkingTotalTimer, 0);
}

TEST_F(SmallEffectsTest, BlinkEndingWhileHiddenShowsTheSprite) {
    auto* blink = object->AddComponent<Blink>();
    blink->spriteBlinkingMiniDuration = 0.05f;
    blink->spriteBlinkingTotalDuration = 0.1f;  // hidden after 0.05 s, shown after 0.1 s: the end
    blink->startBlinking = true;
    RunFrames(2);
    EXPECT_FALSE(render->enabled());
    RunFrames(1);
    EXPECT_FALSE(render->enabled());
    RunFrames(1);
    EXPECT_FALSE(blink->startBlinking);
    EXPECT_TRUE(render->enabled()) << "the end shows it whatever the phase";
    // Ten more frames cover five of the short 0.05 s phases, so a blink that was still switching
    // would hide the sprite again.
    RunFrames(10);
    EXPECT_TRUE(render->enabled());
}

TEST_F(SmallEffectsTest, ScrollingWrapsAndDisablingRestoresTheStartOffset) {
    // A start offset other than zero tells restoring from clearing. It also shows that scrolling
    // leaves x alone and replaces y: the first sample is 0.05, not 0.75.
    render->textureOffset = {0.3f, 0.7f};
    auto* scroll = object->AddComponent<ScrollingSpt>();
    scroll->scrollSpeed = 2;  // wraps every 0.5 s
    struct Sample {
        int frames;  // run before reading
        float y;
    };
    // The frame counts add up to 1, 10, 20 and 25. At speed 2 that is 0.05, 0.5, 1.0 and 1.25
    // textures, and the last two wrap to 0 and 0.25.
    const Sample samples[] = {{1, 0.05f}, {9, 0.5f}, {10, 0.0f}, {5, 0.25f}};
    for (const Sample& s : samples) {
        RunFrames(s.frames);
        SCOPED_TRACE(engine::Time::time());
        EXPECT_FLOAT_EQ(render->textureOffset.x, 0.3f);
        EXPECT_NEAR(render->textureOffset.y, s.y, 1e-4f);
        EXPECT_GE(render->textureOffset.y, 0);
        EXPECT_LT(render->textureOffset.y, 1);
    }
    object->SetActive(false);
    EXPECT_EQ(render->textureOffset, (engine::Vector2{0.3f, 0.7f}));
}

TEST_F(SmallEffectsTest, ScrollingBackwardsStaysWithinOneTexture) {
    auto* scroll = object->AddComponent<ScrollingSpt>();
    // Speed -1 for 0.25 s gives -0.25, which has to wrap up to 0.75; a plain fmod would leave it
    // negative.
    scroll->scrollSpeed = -1;
    RunFrames(10);  // 0.25 s back: a quarter below the top
    EXPECT_NEAR(render->textureOffset.y, 0.75f, 1e-4f);
}

TEST_F(SmallEffectsTest, MarkerPulsesBetweenOneAndAQuarterMoreEveryHalfSecond) {
    object->AddComponent<RectTransformTarget>();
    // Depth 3 differs from the usual scale of 1, so the z check below can't pass by default.
    object->transform().SetLocalPosition({10, 20, 3});
    struct Sample {
        int frame;  // frames since the start, 0.025 s each
        float scale;
    };
    // The scale moves 0.025 a frame: up for ten frames to 1.25, down for ten to 1.0, and up again
    // to the peak at frame 30.
    const Sample samples[] = {{1, 1.025f}, {5, 1.125f}, {10, 1.25f}, {15, 1.125f}, {20, 1.0f}, {30, 1.25f}};
    int run = 0;
    for (const Sample& s : samples) {
        RunFrames(s.frame - run);
        run = s.frame;
        SCOPED_TRACE(s.frame);
        const engine::Vector3 scale = object->transform().localScale();
        EXPECT_NEAR(scale.x, s.scale, 1e-4f);
        EXPECT_NEAR(scale.y, s.scale, 1e-4f);
        EXPECT_EQ(scale.z, 3) << "the depth scale takes the object's depth";
    }
}

}  // namespace
