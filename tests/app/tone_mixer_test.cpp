/*
 * Checks the mixer that plays a tone for each clip name: which tone a name gets, how long voices
 * live, and when a new one replaces an old one. Time passes only as samples are mixed, so the
 * tests call Energy to move it on and then look at voiceCount.
 */
#include "app/tone_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 8000;

// Sums the squares of the mixed samples, so 0 means complete silence. Each call also advances the
// mixer by that many samples; at kRate 8000, kRate / 20 is 400 samples or 50 ms.
float Energy(ToneMixer& mixer, int samples) {
    std::vector<float> out(static_cast<size_t>(samples), 0.0f);
    mixer.Mix(out.data(), samples);
    float sum = 0;
    for (float s : out) {
        EXPECT_LE(std::fabs(s), 1.0f);
        sum += s * s;
    }
    return sum;
}

TEST(ToneMixerTest, EachClipHasItsOwnStableTone) {
    EXPECT_EQ(ToneMixer::ToneFor("SFX_Hit").frequency, ToneMixer::ToneFor("SFX_Hit").frequency);
    int distinct = 0;
    const char* clips[] = {"SFX_Hit", "SFX_Coin", "SFX_Boss", "SFX_Click", "BGM_Main", "SFX_Levelup"};
    for (const char* a : clips) {
        for (const char* b : clips) {
            if (a < b && ToneMixer::ToneFor(a).frequency != ToneMixer::ToneFor(b).frequency) ++distinct;
        }
    }
    EXPECT_GT(distinct, 0);
}

TEST(ToneMixerTest, OneShotsEndLoopsRepeatStopAndMuteSilence) {
    ToneMixer mixer(kRate);
    mixer.Play(1, "SFX_Hit", 1, false, false);
    EXPECT_GT(Energy(mixer, kRate / 20), 0);
    Energy(mixer, kRate);  // well past the longest tone
    EXPECT_EQ(mixer.voiceCount(), 0u);

    mixer.Play(2, "BGM_Main", 1, true, false);
    Energy(mixer, kRate * 3);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    mixer.SetVolume(2, 0);
    EXPECT_EQ(Energy(mixer, kRate * 2), 0);
    mixer.Stop(2);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(ToneMixerTest, PlayReplacesTheSourcesToneButOneShotsLayer) {
    ToneMixer mixer(kRate);
    mixer.Play(1, "A", 1, true, false);
    mixer.Play(1, "B", 1, true, false);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    // The one-shot joins the looping "B" although both belong to source 1, hence two voices.
    mixer.Play(1, "C", 1, false, true);
    EXPECT_EQ(mixer.voiceCount(), 2u);
}

}  // namespace
