#pragma once
// The exit confirmation that the back key toggles: the quit question with OK and Cancel, written in
// the current language whenever it shows; its owner answers its buttons.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class GameExitBox : public engine::Component {
  public:
    // Makes the box under `parent` (the canvas), hidden.
    static GameExitBox* Create(engine::GameObject* parent);

    engine::Text* title = nullptr;
    engine::Button* ok = nullptr;
    engine::Text* okLabel = nullptr;
    engine::Button* cancel = nullptr;
    engine::Text* cancelLabel = nullptr;

  protected:
    void OnEnable() override;
};
