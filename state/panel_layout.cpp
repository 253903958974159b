#include "state/panel_layout.h"

#include "engine/resources.h"
#include "platform/json.h"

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

void PanelLayoutReader::ReadPoint(Reader& in, const char* key, engine::Vector2& point) {
    in.ReadObject(key, [&point](Reader& inner) {
        inner.Read("x", point.x);
        inner.Read("y", point.y);
    });
}

platform::Result<std::string> PanelLayoutReader::ResourceText(std::string_view resource) {
    auto text = engine::Resources::LoadText(resource);
    if (!text) return platform::Fail("no layout resource " + std::string(resource));
    return std::move(*text);
}

platform::Status PanelLayoutReader::Parse(std::string_view text, const char* context,
                                          const std::function<void(Reader&)>& read) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail(std::string(context) + ": " + json.Error());
    Reader in(json.Value(), context);
    read(in);
    if (!in.Ok()) return platform::Fail(in.Error());
    if (!in.MissingKeys().empty()) return platform::Fail(std::string(context) + ": missing " + in.MissingKeysText());
    return {};
}
