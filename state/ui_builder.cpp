/*
 * Builds UI objects in layers: Child creates the object, Place gives it a rect, Panel adds an
 * image, and Picture is a Panel that lets taps through. Groups, bars, buttons and scroll views are
 * put together from these, so a change to Panel reaches them all. The pointers returned belong to
 * objects created in the parent's scene, and the parent must not be null.
 */
#include "state/ui_builder.h"

engine::GameObject* UiBuilder::Child(engine::GameObject* parent, std::string name) {
    return parent->scene()->CreateObject(std::move(name), parent);
}

engine::GameObject* UiBuilder::Child(engine::GameObject* parent, std::string name,
                                     engine::Vector3 localPosition) {
    engine::GameObject* object = Child(parent, std::move(name));
    object->transform().SetLocalPosition(localPosition);
    return object;
}

engine::GameObject* UiBuilder::Place(engine::GameObject* parent, std::string name, Box box) {
    engine::GameObject* object = Child(parent, std::move(name));
    object->transform().SetAnchoredPosition(box.position);
    object->transform().SetSize(box.size);
    return object;
}

engine::Image* UiBuilder::Panel(engine::GameObject* parent, std::string name, Box box, std::string sprite) {
    auto* image = Place(parent, std::move(name), box)->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    return image;
}

engine::Image* UiBuilder::Panel(engine::GameObject* parent, std::string name, Box box, engine::Color colour,
                                std::string sprite) {
    engine::Image* image = Panel(parent, std::move(name), box, std::move(sprite));
    image->color = colour;
    return image;
}

engine::Image* UiBuilder::Picture(engine::GameObject* parent, std::string name, Box box, std::string sprite) {
    engine::Image* image = Panel(parent, std::move(name), box, std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* UiBuilder::Picture(engine::GameObject* parent, std::string name, Box box, engine::Color colour,
                                  std::string sprite) {
    engine::Image* image = Panel(parent, std::move(name), box, colour, std::move(sprite));
    image->SetRaycastTarget(false);
    return image;
}

engine::GameObject* UiBuilder::Group(engine::GameObject* parent, std::string name, Box box) {
    // The image is fully transparent, and being a Picture it does not block what lies behind it.
    return Picture(parent, std::move(name), box, engine::Color::clear())->gameObject();
}

engine::Image* UiBuilder::FillBar(engine::GameObject* parent, const std::string& name, Box box,
                                  engine::Color fill) {
    engine::Image* back = Picture(parent, name + "_Back", box, kBarBack);
    // The fill is a child of the back with the same size, so moving or hiding the back takes the
    // fill along, while hiding the returned fill leaves the back showing.
    return Picture(back->gameObject(), name, {{0, 0}, box.size}, fill);
}

engine::Text* UiBuilder::Label(engine::GameObject* parent, std::string name, Box box, int fontSize,
                               engine::TextAlignment alignment) {
    auto* text = Place(parent, std::move(name), box)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    return text;
}

engine::Text* UiBuilder::WhiteLabel(engine::GameObject* parent, std::string name, Box box, int fontSize,
                                    engine::TextAlignment alignment) {
    engine::Text* text = Label(parent, std::move(name), box, fontSize, alignment);
    text->color = engine::Color::white();
    return text;
}

engine::Text* UiBuilder::Outlined(engine::Text* text) {
    constexpr float kWidth = 2;
    constexpr engine::Color kColour{0.08f, 0.06f, 0.12f, 1};
    // Replaces whatever colour the label had.
    text->color = engine::Color::white();
    text->outlineWidth = kWidth;
    text->outlineColor = kColour;
    return text;
}

UiBuilder::LabelledButton UiBuilder::Button(engine::GameObject* parent, std::string name, Box box,
                                            int fontSize, std::string sprite) {
    // The name is copied here, not moved, because the label's name is built from it below.
    engine::Image* picture = Panel(parent, name, box, std::move(sprite));
    auto* button = picture->gameObject()->AddComponent<engine::Button>();
    engine::Text* label = Label(picture->gameObject(), name + "_Text", {{0, 0}, box.size}, fontSize);
    return {button, label};
}

engine::ScrollView* UiBuilder::Scroll(engine::GameObject* parent, std::string name, Box box) {
    // A Panel and not a Picture: the view has to receive the pointer for dragging, even though it
    // is made transparent.
    engine::Image* view = Panel(parent, std::move(name), box);
    view->color = engine::Color::clear();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollView>();
    // The content starts at the size of the view; nothing here grows it as rows are added.
    scroll->content = Panel(view->gameObject(), "Content", {{0, 0}, box.size})->gameObject();
    scroll->content->GetComponent<engine::Image>()->color = engine::Color::clear();
    return scroll;
}

// The column count must be at least 1, as it divides the index.
void UiBuilder::PlaceInGrid(engine::GameObject* item, size_t index, size_t columns, engine::Vector2 cell) {
    const size_t column = index % columns;
    const size_t row = index / columns;
    // Anchored to the middle of the top edge, so x is 0 at the centre and rows go down into
    // negative y.
    item->transform().SetAnchor({0.5f, 1});
    // Gives the centre of the cell. With 3 columns and cells of 100 x 80, index 3 is column 0 of
    // row 1: x = 100 * (0 - 1) = -100 and y = -80 * 1.5 = -120.
    item->transform().SetAnchoredPosition(
        {cell.x * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2),
         -cell.y * (static_cast<float>(row) + 0.5f)});
}
