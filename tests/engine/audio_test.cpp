/*
 * Plays, mutes and stops an AudioSource and checks the calls that arrive at a recording backend.
 * The source is never handed the backend: constructing one is enough for it to receive the calls,
 * so each test creates it first.
 */
#include "engine/audio_source.h"

#include "engine/recording_audio_backend.h"
#include "frame_stepper.h"

namespace engine {
namespace {

using Kind = RecordingAudioBackend::Kind;

TEST_F(SceneTest, AudioSourceSendsPlayStopAndVolumeToTheBackend) {
    RecordingAudioBackend backend;
    auto* source = scene.CreateObject("bgm")->AddComponent<AudioSource>();
    source->clip = "BGM_Main";
    source->loop = true;
    // Set before Play, so it sends no entry of its own and arrives as the volume of the Play
    // entry.
    source->SetVolume(0.5f);
    RunFrames(4);
    source->Play();
    source->SetMute(true);
    source->PlayOneShot("Click");
    source->Stop();
    source->Stop();  // already stopped: nothing more

    const auto& e = backend.entries();
    // Fatal, because the entries are indexed below. Muting counts as one of the four, a volume
    // change to 0.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].kind, Kind::Play);
    EXPECT_EQ(e[0].clip, "BGM_Main");
    EXPECT_EQ(e[0].volume, 0.5f);
    EXPECT_TRUE(e[0].loop);
    EXPECT_EQ(e[0].frame, 4);
    EXPECT_FLOAT_EQ(e[0].time, 0.1f);
    EXPECT_EQ(e[1].kind, Kind::Volume);
    EXPECT_EQ(e[1].volume, 0);
    EXPECT_EQ(e[2].clip, "Click");
    EXPECT_TRUE(e[2].oneShot);
    EXPECT_EQ(e[2].volume, 0) << "muted one-shots are silent";
    EXPECT_EQ(e[3].kind, Kind::Stop);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SceneTest, HidingAnAudioSourceStopsIt) {
    RecordingAudioBackend backend;
    auto* source = scene.CreateObject("sfx")->AddComponent<AudioSource>();
    source->clip = "Hit";
    source->Play();
    // Stop is never called here; deactivating the object has to send it.
    source->gameObject()->SetActive(false);
    EXPECT_EQ(backend.PlayedClips(), std::vector<std::string>{"Hit"});
    EXPECT_EQ(backend.entries().back().kind, Kind::Stop);
}

}  // namespace
}  // namespace engine
