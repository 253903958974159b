/*
 * Reads boxes, sizes and bands of a panel layout from nested objects, each through a callback that
 * fills the caller's value field by field. Sizes must be positive, while a box's x and y are taken
 * as they come.
 */
#include "state/panel_layout.h"

namespace {

void ReadWidthAndHeight(PanelLayoutReader::Reader& in, const char* key, engine::Vector2& size) {
    in.Read("width", size.x);
    in.Read("height", size.y);
    if (in.Ok() && !(size.x > 0 && size.y > 0)) in.Fail(key, "needs a width and a height above 0");
}

}  // namespace

void PanelLayoutReader::ReadBox(Reader& in, const char* key, UiBuilder::Box& box) {
    in.ReadObject(key, [&box, key](Reader& inner) {
        inner.Read("x", box.position.x);
        inner.Read("y", box.position.y);
        ReadWidthAndHeight(inner, key, box.size);
    });
}

void PanelLayoutReader::ReadSize(Reader& in, const char* key, engine::Vector2& size) {
    in.ReadObject(key, [&size, key](Reader& inner) { ReadWidthAndHeight(inner, key, size); });
}

void PanelLayoutReader::ReadBand(Reader& in, const char* key, LayoutBand& band) {
    in.ReadObject(key, [&band, key](Reader& inner) {
        inner.Read("width", band.width);
        inner.Read("top", band.top);
        inner.Read("bottom", band.bottom);
        // Only the width is checked; top and bottom are not compared with each other.
        if (inner.Ok() && !(band.width > 0)) inner.Fail(key, "needs a width above 0");
    });
}
