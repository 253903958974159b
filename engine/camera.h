#pragma once
// A view onto the world: its object's transform places it (shakes move that), enabled says whether it
// draws. The renderer shows orthographicSize world units from the centre to the top edge.

#include "engine/component.h"

namespace engine {

class Camera : public Component {
  public:
    static constexpr float kDefaultOrthographicSize = 5;

    float orthographicSize = kDefaultOrthographicSize;
    int depth = 0;  // cameras draw in rising depth order
};

}  // namespace engine
