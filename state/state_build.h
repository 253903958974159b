#pragma once
// The state folder's part of the assembled game: the record's owner and the table holders on the
// services object, and the recovery panel (hidden) in the given layer.

#include "engine/game_object.h"

class PlayerData;
class RecorverySystem;

class StateBuild {
  public:
    struct Made {
        PlayerData* player;
        RecorverySystem* recovery;
    };

    static Made Build(engine::GameObject* services, engine::GameObject* recoveryLayer);
};
