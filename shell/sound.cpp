/*
 * Builds the game's sound receivers from a JSON registry and plays them by target. Create loads
 * the registry text, LoadReceivers checks it and makes one SoundReceiver for each entry, and
 * PlaySound finds the receiver for a target. The list of receivers is the state they share, and
 * its order is the registry's: it decides which entry Start plays and which of two entries for one
 * target is heard. Init applies the player's music and effect settings to the receivers in the
 * list, so it has to run after they are loaded.
 */
#include "shell/sound.h"

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "platform/json.h"
#include "platform/json_reader.h"
#include "state/player_data.h"

namespace {

// The names the registry gives the targets, in value order.
constexpr std::array<std::string_view, kEnumCount<SoundTarget>> kTargetNames = {"BGM01",
                                                                                "BGM02",
                                                                                "BGM03",
                                                                                "BGM04",
                                                                                "BattleShowBossHP",
                                                                                "BattleBossEmptyTime",
                                                                                "EnhanceTry",
                                                                                "HitSoundSteal",
                                                                                "HitSoundSharp01",
                                                                                "HitSoundSharp02",
                                                                                "HitSoundStone",
                                                                                "HitSoundGuitar",
                                                                                "ShopBuy",
                                                                                "DungeonClear",
                                                                                "MenuTouch",
                                                                                "EnemyDead",
                                                                                "PopupPrice",
                                                                                "EncountBoss",
                                                                                "StageClear",
                                                                                "GetCoint",
                                                                                "TouchAttack01",
                                                                                "TouchAttack02",
                                                                                "TutorialActorTalk",
                                                                                "UsePotion",
                                                                                "RageModeAttack",
                                                                                "RageModeMeteo",
                                                                                "RageModeStart",
                                                                                "MenuButton"};

// The position in the table becomes the enum value: "ShopBuy" stands at index 12 and gives
// SoundTarget 12. This holds only while the enumerators count up from 0 without gaps and the table
// keeps their order. The match is exact, including case.
std::optional<SoundTarget> TargetNamed(std::string_view name) {
    const auto found = std::find(kTargetNames.begin(), kTargetNames.end(), name);
    if (found == kTargetNames.end()) return std::nullopt;
    return static_cast<SoundTarget>(found - kTargetNames.begin());
}

std::optional<SoundType> TypeNamed(std::string_view name) {
    if (name == "SFX") return SoundType::SFX;
    if (name == "BGM") return SoundType::BGM;
    return std::nullopt;
}

// A checked registry entry, kept as plain data so that no game object is made before the whole
// registry has proved readable.
struct ReceiverSpec {
    SoundTarget target;
    SoundType type;
    std::vector<SoundData> variants;
};

// Reads one entry or fails with the place of the first problem found. The path is carried along
// for this: an unknown target in the third entry is reported as receivers[2].target.
platform::Result<ReceiverSpec> ReadReceiver(const platform::Json& json, const std::string& path) {
    platform::JsonReader reader(json, path);
    std::string targetName;
    std::string typeName;
    platform::Json variants;
    reader.Required("target", targetName).Required("type", typeName).Required("variants", variants);
    if (!reader.Ok()) return platform::Fail(reader.Error());
    const std::optional<SoundTarget> target = TargetNamed(targetName);
    const std::optional<SoundType> type = TypeNamed(typeName);
    if (!target) return platform::Fail(path + ".target: no sound target \"" + targetName + "\"");
    if (!type) return platform::Fail(path + ".type: expected \"SFX\" or \"BGM\"");
    // An empty list is refused too, so a receiver made from the registry has at least one clip.
    if (!variants.is_array() || variants.empty())
        return platform::Fail(path + ".variants: expected a list of clips");

    ReceiverSpec spec{*target, *type, {}};
    // Each variant repeats the entry's type and target, which the registry states once for all its
    // clips.
    for (size_t i = 0; i < variants.size(); ++i) {
        SoundData variant;
        variant.type = *type;
        variant.target = *target;
        platform::JsonReader clip(variants[i], path + ".variants[" + std::to_string(i) + "]");
        clip.Required("clip", variant.data)
            .Read("volume", variant.volume)
            .Read("loop", variant.isLoop);
        // One bad clip rejects the entry, and through LoadReceivers the whole registry.
        if (!clip.Ok()) return platform::Fail(clip.Error());
        spec.variants.push_back(std::move(variant));
    }
    return spec;
}

}  // namespace

// Returns the component even when the registry is missing or unreadable: the error is logged, the
// list stays empty, and the game runs on with PlaySound warning instead of playing.
Sound* Sound::Create(engine::GameObject* parent) {
    auto* sound = parent->scene()->CreateObject("Sound", parent)->AddComponent<Sound>();
    const std::optional<std::string> registry = engine::Resources::LoadText(kRegistryResource);
    const platform::Status loaded = registry ? sound->LoadReceivers(*registry) : platform::Fail("not found");
    if (!loaded) engine::Log::Error("Sound: the sound registry could not be read: " + loaded.Error());
    return sound;
}

// Replaces all receivers or none. Every entry is read into specs first, so a failure at any of
// them returns with the old receivers still in place. An empty receivers list is valid and leaves
// no receivers at all.
platform::Status Sound::LoadReceivers(std::string_view registryJson) {
    platform::Result<platform::Json> json = platform::ParseJson(registryJson);
    if (!json) return platform::Fail(json.Error());
    const platform::Json& root = json.Value();
    // The order of the tests matters: the key is looked up only in an object, and its type is
    // tested only once it is known to exist.
    if (!root.is_object() || !root.contains("receivers") || !root["receivers"].is_array()) {
        return platform::Fail("expected a \"receivers\" list");
    }
    std::vector<ReceiverSpec> specs;
    for (size_t i = 0; i < root["receivers"].size(); ++i) {
        platform::Result<ReceiverSpec> spec =
            ReadReceiver(root["receivers"][i], "receivers[" + std::to_string(i) + "]");
        if (!spec) return platform::Fail(spec.Error());
        specs.push_back(std::move(spec).Value());
    }
    // Destroys each receiver's whole object, not just the component; the list is cleared right
    // after so that it keeps no pointers to them.
    for (SoundReceiver* old : list) scene()->Destroy(old->gameObject());
    list.clear();
    for (ReceiverSpec& spec : specs) {
        list.push_back(SoundReceiver::Create(gameObject(),
                                             std::string(kTargetNames[static_cast<size_t>(spec.target)]),
                                             spec.target, spec.type, std::move(spec.variants)));
    }
    return {};
}

// Plays the first receiver with this target; if the registry names a target twice, the later entry
// is not reached from here. A target without a receiver costs a warning and nothing more, so
// callers need not check.
void Sound::PlaySound(SoundTarget target) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [target](const SoundReceiver* r) { return r->target == target; });
    if (found == list.end()) {
        engine::Log::Warning("Sound: no receiver plays target " +
                             std::to_string(static_cast<int32_t>(target)));
        return;
    }
    (*found)->Play();
}

// Reads the player's record, which must be available by then, and reaches only the receivers now
// in the list; those made by a later LoadReceivers need another call.
void Sound::Init() {
    const SettingData& settings = PlayerData::Record().mySettingData;
    for (SoundReceiver* receiver : list) {
        // The registry's type decides which setting applies, not the target's name: BGM02
        // registered as SFX would follow isSFX.
        receiver->MuteSetting(receiver->type == SoundType::BGM ? settings.isBGM : settings.isSFX);
    }
}

// Plays whichever entry the registry lists first, so reordering the registry changes the opening
// sound. The list is empty after a failed load, and then nothing plays.
void Sound::Start() {
    if (!list.empty()) list.front()->Play();
}
