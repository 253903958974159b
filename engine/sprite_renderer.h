#pragma once
// Draws a named sprite for a world object. Its scale and rotation are the transform's; the bounds are the
// world box around the sprite as it stands, parent scales included.

#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    static constexpr std::string_view kFlashAmount = "_FlashAmount";

    struct Bounds {
        Vector3 center;
        Vector3 extents;  // half the size on each axis
    };

    std::string sprite;
    Color color{};
    // The sprite's size in world units at scale 1, around the object's position.
    Vector2 size{1, 1};
    int sortingOrder = 0;
    // Offset of the texture on its material (scrolling backgrounds).
    Vector2 textureOffset{};

    Bounds bounds() const;
    // A named float of this renderer's material; 0 when never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

  private:
    std::map<std::string, float, std::less<>> materialFloats_;
};

}  // namespace engine
