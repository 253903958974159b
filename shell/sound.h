#pragma once
// All music and effects play here by naming a sound target; each target has one receiver, built from
// the sound registry (clip names, volumes, loop flags). Music and effects mute separately.

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "platform/result.h"
#include "shell/sound_receiver.h"
#include "state/table_enums.h"

class Sound : public engine::Component, public engine::Singleton<Sound> {
  public:
    static constexpr std::string_view kRegistryResource = "sounds";

    // Makes the sound object under `parent` with a receiver for every target of the registry resource.
    static Sound* Create(engine::GameObject* parent);
    static Sound* i() { return Instance(); }

    // Plays the first receiver of that target; a target without one is logged and plays nothing.
    void PlaySound(SoundTarget target);
    // Applies the player's music and effect switches to every receiver.
    void Init();

    // Replaces the receivers by those of the registry's JSON text.
    platform::Status LoadReceivers(std::string_view registryJson);

    std::vector<SoundReceiver*> list;

  protected:
    // The first receiver's sound opens the scene.
    void Start() override;
};
