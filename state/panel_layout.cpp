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
