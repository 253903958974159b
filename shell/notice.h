#pragma once
// The in-game message box: a title, a message, and a confirm button alone or with a cancel button.
// Both buttons close the box; a caller adds its confirm action to YES after Set, so the action runs
// once the box is already hidden. Opening the box again drops every action added before.

#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/notice_type.h"

class Notice : public engine::Component, public engine::Singleton<Notice> {
  public:
    // Makes the box's objects under `parent` (the canvas), hidden, and returns the component.
    static Notice* Create(engine::GameObject* parent);

    // Shows the box with the given message, unchanged (colour tags included).
    void Set(NoticeType type, std::string_view text);
    // Replaces every action on both buttons by the one that closes the box.
    void ButtonListenersReset();
    // Clears the message and hides the box.
    void Notice_Yes();

    engine::GameObject* Group_Notice = nullptr;
    engine::Text* Btn_Top_Notice = nullptr;
    engine::Text* Btn_Notice_Text = nullptr;
    engine::Button* YES = nullptr;
    engine::Text* Btn_Buy_Text = nullptr;
    engine::Button* CANCLE = nullptr;
    engine::Text* Btn_Cancle_Text = nullptr;

  private:
    void Hide();
};
