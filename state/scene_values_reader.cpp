/*
 * Reads points, boxes and lists of them out of JSON and turns a failed reading into one error
 * message. The helpers report through the shared reader instead of returning errors, so a sequence
 * of reads and checks can run without testing each step. The private Parse then looks at the
 * reader's state and at its missing keys, and the typed Parse template in the header wraps it.
 */
#include "state/scene_values_reader.h"

#include "engine/resources.h"
#include "platform/json.h"

namespace {

void ReadPointFields(SceneValuesReader::Reader& in, ScenePoint& point) {
    in.Read("x", point.x).Read("y", point.y);
}

}  // namespace

void SceneValuesReader::ReadPoint(Reader& in, const char* key, ScenePoint& point) {
    in.ReadObject(key, [&point](Reader& inner) { ReadPointFields(inner, point); });
}

// An entry is appended before its fields are read, so it is in the list even if one of them fails.
bool SceneValuesReader::ReadPoints(Reader& in, const char* key, std::vector<ScenePoint>& points) {
    return in.ReadObjects(
        key, [&points](Reader& element, size_t) { ReadPointFields(element, points.emplace_back()); });
}

void SceneValuesReader::ReadBox(Reader& in, const char* key, SceneBox& box) {
    in.ReadObject(key, [&box](Reader& inner) { ReadBoxFields(inner, box); });
}

void SceneValuesReader::ReadBoxFields(Reader& in, SceneBox& box) {
    in.Read("x", box.x).Read("y", box.y).Read("width", box.width).Read("height", box.height);
}

bool SceneValuesReader::ReadBoxes(Reader& in, const char* key, std::vector<SceneBox>& boxes) {
    return in.ReadObjects(
        key, [&boxes](Reader& element, size_t) { ReadBoxFields(element, boxes.emplace_back()); });
}

void SceneValuesReader::RequirePositive(Reader& in, std::string_view key, float value) {
    // Written as a negated comparison so that NaN is refused too; `value <= 0` would let it
    // through.
    if (!(value > 0)) in.Fail(key, "must be above 0");
}

void SceneValuesReader::RequireNotNegative(Reader& in, std::string_view key, float value) {
    if (!(value >= 0)) in.Fail(key, "must not be below 0");
}

void SceneValuesReader::RequireSized(Reader& in, const std::string& key, const SceneBox& box) {
    RequirePositive(in, key + ".width", box.width);
    RequirePositive(in, key + ".height", box.height);
}

void SceneValuesReader::RequirePoints(Reader& in, std::string_view key,
                                      const std::vector<ScenePoint>& points) {
    if (points.empty()) in.Fail(key, "needs at least one point");
}

platform::Status SceneValuesReader::Parse(std::string_view text, const char* context,
                                          const std::function<void(Reader&)>& read,
                                          const std::function<void(Reader&)>& check) {
    auto json = platform::ParseJson(text);
    if (!json) return platform::Fail(std::string(context) + ": " + json.Error());
    Reader in(json.Value(), context);
    if (in.Ok()) read(in);
    // Skipped while a key is missing, because the check would then judge a member that was never
    // read.
    if (in.Ok() && in.MissingKeys().empty()) check(in);
    // A reader error takes precedence over the list of missing keys, which is reported only when
    // nothing else failed.
    if (!in.Ok()) return platform::Fail(in.Error());
    if (!in.MissingKeys().empty())
        return platform::Fail(std::string(context) + ": missing " + in.MissingKeysText());
    return {};
}

platform::Result<std::string> SceneValuesReader::ResourceText(std::string_view resource,
                                                              const char* context) {
    auto text = engine::Resources::LoadText(resource);
    if (!text) return platform::Fail(std::string(context) + ": no resource " + std::string(resource));
    return std::move(*text);
}
