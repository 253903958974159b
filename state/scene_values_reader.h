#pragma once
// What the editor-set values of every scene (data/scene/*.json) are read with: points, boxes, the
// checks they share, and the parse and load that end each reading. Every value must be present and of
// its type; the first one that is not, or that a check refuses, gives the error, naming the values and
// the field.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_reader.h"
#include "platform/result.h"
#include "state/scene_box.h"

class SceneValuesReader {
  public:
    using Reader = platform::JsonReader;

    static void ReadPoint(Reader& in, const char* key, ScenePoint& point);
    // True when the key was there (as for every list below).
    static bool ReadPoints(Reader& in, const char* key, std::vector<ScenePoint>& points);
    static void ReadBox(Reader& in, const char* key, SceneBox& box);
    // The four fields of a box, in an object that holds other fields too.
    static void ReadBoxFields(Reader& in, SceneBox& box);
    static bool ReadBoxes(Reader& in, const char* key, std::vector<SceneBox>& boxes);
    // A list of points or boxes of exactly N entries.
    template <class T, std::size_t N>
    static void ReadExactly(Reader& in, const char* key, std::array<T, N>& out) {
        std::vector<T> entries;
        if (!ReadList(in, key, entries) || !in.Ok()) return;
        if (entries.size() != N) {
            in.Fail(key,
                    "expected " + std::to_string(N) + " entries, found " + std::to_string(entries.size()));
            return;
        }
        std::copy(entries.begin(), entries.end(), out.begin());
    }

    static void RequirePositive(Reader& in, std::string_view key, float value);
    static void RequireNotNegative(Reader& in, std::string_view key, float value);
    // Width and height above 0.
    static void RequireSized(Reader& in, const std::string& key, const SceneBox& box);
    static void RequirePoints(Reader& in, std::string_view key, const std::vector<ScenePoint>& points);

    // `text` as the values named `context`: `read` reads them and, once every one was there, `check`
    // checks them.
    template <class Values>
    static platform::Result<Values> Parse(std::string_view text, const char* context,
                                          void (*read)(Reader&, Values&),
                                          void (*check)(Reader&, const Values&) = nullptr) {
        Values values;
        const platform::Status status = Parse(
            text, context, [&](Reader& in) { read(in, values); },
            [&](Reader& in) {
                if (check != nullptr) check(in, values);
            });
        if (!status) return platform::Fail(status.Error());
        return values;
    }
    // The values in the data resource `resource`, parsed by `parse`.
    template <class Values>
    static platform::Result<Values> Load(std::string_view resource, const char* context,
                                         platform::Result<Values> (*parse)(std::string_view)) {
        const platform::Result<std::string> text = ResourceText(resource, context);
        if (!text) return platform::Fail(text.Error());
        return parse(text.Value());
    }

  private:
    static bool ReadList(Reader& in, const char* key, std::vector<ScenePoint>& points) {
        return ReadPoints(in, key, points);
    }
    static bool ReadList(Reader& in, const char* key, std::vector<SceneBox>& boxes) {
        return ReadBoxes(in, key, boxes);
    }
    static platform::Status Parse(std::string_view text, const char* context,
                                  const std::function<void(Reader&)>& read,
                                  const std::function<void(Reader&)>& check);
    static platform::Result<std::string> ResourceText(std::string_view resource, const char* context);
};
