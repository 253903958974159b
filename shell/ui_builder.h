#pragma once
// Small helpers that make the UI objects of the shell's screens: a panel, a label, a button with its
// label. Positions are anchored positions in the parent's space on the 720 x 1280 canvas.

#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

class UiBuilder {
  public:
    static constexpr engine::Vector2 kCanvasSize{720, 1280};

    struct Box {
        engine::Vector2 position;
        engine::Vector2 size;
    };

    // An object with a picture (or a plain tinted rect when the sprite is empty).
    static engine::Image* Panel(engine::GameObject* parent, std::string name, Box box,
                                std::string sprite = {});
    static engine::Text* Label(engine::GameObject* parent, std::string name, Box box, int fontSize,
                               engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // Makes a label that lies over the stage's picture readable on any of them: white letters with a
    // dark outline. Gives the label back.
    static engine::Text* Outlined(engine::Text* text);
    // A button with a picture to catch taps; its label is a child named `name` + "_Text".
    struct LabelledButton {
        engine::Button* button;
        engine::Text* label;
    };
    static LabelledButton Button(engine::GameObject* parent, std::string name, Box box, int fontSize,
                                 std::string sprite = {});

    // A scrolled list at `box` under `parent`: the view catches the pointer, its content object (named
    // "Content") holds the rows.
    static engine::ScrollView* Scroll(engine::GameObject* parent, std::string name, Box box);
    // Places an item of a grid that fills a scroll view's content from its top: `index` counts left
    // to right, then down, and the columns are centred on the content.
    static void PlaceInGrid(engine::GameObject* item, size_t index, size_t columns, engine::Vector2 cell);

  private:
    static engine::GameObject* Place(engine::GameObject* parent, std::string name, Box box);
};
