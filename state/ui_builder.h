#pragma once
// The kit every screen builder makes its UI objects with: bare objects, pictures, groups, fill bars,
// labels, buttons and scrolled lists. Positions are anchored positions in the parent's space on the
// 720 x 1280 canvas. It lives in state/ because the recovery panel and the table viewer there build
// screens too; it needs nothing above the engine.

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
    // The dark back of a fill bar.
    static constexpr engine::Color kBarBack{0, 0, 0, 0.6f};

    struct Box {
        engine::Vector2 position;
        engine::Vector2 size;
    };

    // A bare object: a group that only holds its children, or a point in a scene of world objects
    // (at `localPosition` in its parent).
    static engine::GameObject* Child(engine::GameObject* parent, std::string name);
    static engine::GameObject* Child(engine::GameObject* parent, std::string name,
                                     engine::Vector3 localPosition);
    // A bare object with a rect at `box`.
    static engine::GameObject* Place(engine::GameObject* parent, std::string name, Box box);

    // An object with a picture (or a plain tinted rect when the sprite is empty) that catches taps.
    static engine::Image* Panel(engine::GameObject* parent, std::string name, Box box,
                                std::string sprite = {});
    static engine::Image* Panel(engine::GameObject* parent, std::string name, Box box, engine::Color colour,
                                std::string sprite = {});
    // A picture that only decorates: taps go through it.
    static engine::Image* Picture(engine::GameObject* parent, std::string name, Box box,
                                  std::string sprite = {});
    static engine::Image* Picture(engine::GameObject* parent, std::string name, Box box, engine::Color colour,
                                  std::string sprite = {});
    // An invisible rect that shows and hides its children together; taps go through it.
    static engine::GameObject* Group(engine::GameObject* parent, std::string name, Box box);
    // A bar: a dark back named `name` + "_Back" with the fill named `name` over it; gives the fill.
    static engine::Image* FillBar(engine::GameObject* parent, const std::string& name, Box box,
                                  engine::Color fill);

    static engine::Text* Label(engine::GameObject* parent, std::string name, Box box, int fontSize,
                               engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // A label in white letters, for dark panels.
    static engine::Text* WhiteLabel(engine::GameObject* parent, std::string name, Box box, int fontSize,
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
};
