/*
 * Plays sounds against a recording backend, so plays, stops and volume changes can be read back as
 * a list of entries. PlaySound finds the receiver for a target, and the receiver picks one of its
 * variants and starts that variant's source. The scene's first frame starts the opening music by
 * itself. Tests that count their own sounds therefore run a frame first and then clear the
 * recording.
 */
#include "shell/sound.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/recording_audio_backend.h"
#include "state/player_data.h"
#include "tests/shell/shell_scene_test.h"

namespace {

using Kind = engine::RecordingAudioBackend::Kind;

class SoundTest : public shelltest::ShellSceneTest {
  protected:
    // The fixed seed makes the variant picks the same in each run. This body runs after the member
    // initializers, so Sound already exists when the seed is set.
    SoundTest() { engine::Random::InitState(1); }

    // Gives null for a target without a receiver. The tests use the result unchecked, so they may
    // only ask for targets the registry holds.
    SoundReceiver* Receiver(SoundTarget target) const {
        for (SoundReceiver* receiver : sound->list) {
            if (receiver->target == target) return receiver;
        }
        return nullptr;
    }
    int Plays() const { return static_cast<int>(backend.PlayedClips().size()); }

    // The order of these three members matters: the backend and the player data exist before Sound
    // is created, and outlive the fixture's use of it.
    engine::RecordingAudioBackend backend;
    PlayerData* player = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
    Sound* sound = Sound::Create(canvas);
};

TEST_F(SoundTest, EveryTargetHasAReceiverButTheEndMarker) {
    EXPECT_EQ(Sound::i(), sound);
    std::set<SoundTarget> targets;
    for (SoundReceiver* receiver : sound->list) {
        EXPECT_TRUE(targets.insert(receiver->target).second) << "one receiver per target";
        EXPECT_EQ(receiver->list.size(), receiver->data.size()) << "one source per variant";
        // The expected type rests on the order of the enum: values up to BGM04 are music, and a
        // music target placed after it would be expected to be an effect.
        const bool music = static_cast<int32_t>(receiver->target) <= static_cast<int32_t>(SoundTarget::BGM04);
        EXPECT_EQ(receiver->type, music ? SoundType::BGM : SoundType::SFX);
    }
    EXPECT_EQ(targets.size(), 28u);
    EXPECT_FALSE(targets.contains(SoundTarget::SoundTargetEnd));

    engine::LogCapture log;
    // No frame has run yet, so the opening music can't add to the count of plays.
    sound->PlaySound(SoundTarget::SoundTargetEnd);
    EXPECT_EQ(Plays(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SoundTest, TheSceneOpensWithTheFirstReceiversMusic) {
    RunFrames(1);
    EXPECT_EQ(backend.PlayedClips(), (std::vector<std::string>{"music_bgm01"}));
    EXPECT_TRUE(backend.entries().front().loop);
}

TEST_F(SoundTest, RepeatsWithinTheLockAreDroppedPerReceiver) {
    RunFrames(1);
    backend.Clear();
    sound->PlaySound(SoundTarget::GetCoint);
    // The lock has to last longer than these 50 ms and no longer than the 150 ms reached below. It
    // belongs to a receiver, so the potion still plays and the count is 1 coin + 1 potion = 2.
    RunFrames(2);  // 50 ms later
    sound->PlaySound(SoundTarget::GetCoint);
    sound->PlaySound(SoundTarget::UsePotion);
    EXPECT_EQ(Plays(), 2) << "the second coin is dropped; another target plays";
    RunFrames(4);  // 150 ms after the first
    sound->PlaySound(SoundTarget::GetCoint);
    EXPECT_EQ(Plays(), 3);
}

TEST_F(SoundTest, VariantsArePickedAtRandomAndASingleOneAlways) {
    RunFrames(1);
    std::set<std::string> enemyDeaths;
    std::set<std::string> stageClears;
    for (int i = 0; i < 40; ++i) {
        backend.Clear();
        sound->PlaySound(SoundTarget::EnemyDead);
        sound->PlaySound(SoundTarget::StageClear);
        for (const std::string& clip : backend.PlayedClips())
            (clip.find("enemy") != std::string::npos ? enemyDeaths : stageClears).insert(clip);
        // Five frames are 125 ms, enough for the repeat lock to run out; otherwise later rounds
        // would be dropped and fewer variants seen.
        RunFrames(5);
    }
    EXPECT_EQ(enemyDeaths.size(), Receiver(SoundTarget::EnemyDead)->data.size()) << "every variant comes up";
    EXPECT_EQ(stageClears, (std::set<std::string>{"sfx_stage_clear"}));
}

TEST_F(SoundTest, StopStopsTheVariantThatIsPlaying) {
    SoundReceiver* hits = Receiver(SoundTarget::EnemyDead);
    // With a single variant, a Stop that went for the first source regardless would pass
    // unnoticed.
    ASSERT_GT(hits->list.size(), 1u);
    for (int round = 0; round < 10; ++round) {
        // Lets the lock from the previous round run out. In the first round these frames also
        // start the opening music, which the Clear below removes from the recording.
        RunFrames(5);
        backend.Clear();
        hits->Play();
        ASSERT_EQ(backend.entries().size(), 1u);
        const int playing = backend.entries()[0].source;
        hits->Stop();
        ASSERT_EQ(backend.entries().size(), 2u);
        EXPECT_EQ(backend.entries()[1].kind, Kind::Stop);
        EXPECT_EQ(backend.entries()[1].source, playing);
    }
}

TEST_F(SoundTest, MutedMusicStillPlaysAndUnmutesAtItsVolume) {
    player->saveData().mySettingData.isBGM = false;
    // Init applies the changed setting, and it comes before the first frame so that the opening
    // music already starts muted.
    sound->Init();
    RunFrames(1);
    ASSERT_EQ(backend.entries().size(), 1u);
    EXPECT_EQ(backend.entries()[0].volume, 0.0f) << "muted music still plays";
    sound->PlaySound(SoundTarget::MenuTouch);
    EXPECT_GT(backend.entries().back().volume, 0.0f) << "effects follow their own switch";

    backend.Clear();
    player->saveData().mySettingData.isBGM = true;
    sound->Init();
    // The expected volume is read from the registry data, so the test holds when the music is
    // rebalanced.
    const float volume = Receiver(SoundTarget::BGM01)->data[0].volume;
    bool unmuted = false;
    // One matching volume entry is enough, whatever else Init records. The Clear above keeps
    // entries from before the switch out of the search.
    for (const auto& entry : backend.entries())
        unmuted |= entry.kind == Kind::Volume && entry.volume == volume;
    EXPECT_TRUE(unmuted) << "the running music comes back at its volume";
    EXPECT_FALSE(Receiver(SoundTarget::BGM01)->data[0].Mute);
}

TEST_F(SoundTest, ABrokenRegistryIsRefusedAndKeepsTheReceivers) {
    // In order: no text, no receiver list, an unknown target, an unknown type, no variants, and a
    // variant without a clip.
    const char* broken[] = {
        "",
        "{}",
        "{\"receivers\": [{\"target\": \"Nope\", \"type\": \"SFX\", \"variants\": [{\"clip\": \"a\"}]}]}",
        "{\"receivers\": [{\"target\": \"BGM01\", \"type\": \"Loud\", \"variants\": [{\"clip\": \"a\"}]}]}",
        "{\"receivers\": [{\"target\": \"BGM01\", \"type\": \"BGM\", \"variants\": []}]}",
        "{\"receivers\": [{\"target\": \"BGM01\", \"type\": \"BGM\", \"variants\": [{\"volume\": 1}]}]}",
    };
    for (const char* json : broken) {
        EXPECT_FALSE(sound->LoadReceivers(json).Ok()) << json;
        // A refused load must leave all 28 receivers in place, so the list can't be emptied before
        // the new text has proved good.
        EXPECT_EQ(sound->list.size(), 28u) << json;
    }
}

}  // namespace
