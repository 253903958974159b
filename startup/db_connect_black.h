#pragma once
// The network cover: a full-screen black layer shown while a server exchange runs, so nothing else
// can be tapped.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"

class DBConnectBlack : public engine::Component, public engine::Singleton<DBConnectBlack> {
  public:
    // Makes the cover (hidden) as the last child of `parent` (the canvas), so it lies over the rest.
    static DBConnectBlack* Create(engine::GameObject* parent);
    static DBConnectBlack* I() { return Instance(); }

    void Black_Show(bool show);
    // Shows or hides the scene's cover, when there is one.
    static void Cover(bool show);
    // Whether the scene's cover shows.
    static bool Covered();

    engine::GameObject* black = nullptr;
};
