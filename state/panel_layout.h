#pragma once
// What the panels' layouts (data/scene/<folder>.json, beside the combat scenes' values) are read with:
// boxes {"x", "y", "width", "height"} in the UI builder's terms, sizes {"width", "height"} and points
// {"x", "y"}, and the parse that ends each reading, all by the scene values' rules (SceneValuesReader).
// Every value must be present and of its type, and every box and size wider and higher than 0.
//
// A folder's layout is one struct deriving from ShippedLayout, which reads the shipped file once, on
// first use. The game's assembly stops the start when a layout is broken (Loaded()), so the panels
// built after it take theirs as read (Shipped()).

#include <string_view>

#include "engine/math.h"
#include "platform/result.h"
#include "state/scene_values_reader.h"
#include "state/ui_builder.h"

// A box across its parent, {"width", "top", "bottom"}: `width` wide, from `top` below the parent's top
// edge down to `bottom` above its foot (a list under a window's heading).
struct LayoutBand {
    float width = 0;
    float top = 0;
    float bottom = 0;

    UiBuilder::Box In(engine::Vector2 parentSize) const {
        return {{0, (bottom - top) / 2}, {width, parentSize.y - top - bottom}};
    }
};

class PanelLayoutReader {
  public:
    using Reader = SceneValuesReader::Reader;

    static void ReadBox(Reader& in, const char* key, UiBuilder::Box& box);
    static void ReadSize(Reader& in, const char* key, engine::Vector2& size);
    static void ReadPoint(Reader& in, const char* key, engine::Vector2& point) {
        SceneValuesReader::ReadPoint(in, key, point);
    }
    static void ReadBand(Reader& in, const char* key, LayoutBand& band);
    // One panel's part of the layout: the object under `key`.
    template <class Part>
    static void ReadPart(Reader& in, const char* key, void (*read)(Reader&, Part&), Part& part) {
        in.ReadObject(key, [&](Reader& inner) { read(inner, part); });
    }

    // `text` as the layout named `context`, read by `read`.
    template <class Layout>
    static platform::Result<Layout> Parse(std::string_view text, const char* context,
                                          void (*read)(Reader&, Layout&)) {
        return SceneValuesReader::Parse(text, context, read);
    }
    // The layout's data resource (Layout::kResource), parsed by Layout::Parse.
    template <class Layout>
    static platform::Result<Layout> Load() {
        return SceneValuesReader::Load(Layout::kResource, "layout", &Layout::Parse);
    }
};

template <class Layout>
struct ShippedLayout {
    static const platform::Result<Layout>& Loaded() {
        static const platform::Result<Layout> loaded = PanelLayoutReader::Load<Layout>();
        return loaded;
    }
    static const Layout& Shipped() { return Loaded().Value(); }
};
