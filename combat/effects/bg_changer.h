#pragma once
// The battle background: the record's default one, a random boss one, or a given picture.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/singleton.h"
#include "engine/ui/image.h"

class BGchanger : public engine::Component, public engine::Singleton<BGchanger> {
  public:
    engine::Image* mySprite = nullptr;
    // Picture (sprite) names, set by the scene.
    std::vector<std::string> BossBackGround;
    std::vector<std::string> DefaultBackground;

    // Shows entry BackGroundIndex of DefaultBackground; a stored index outside the list falls back
    // to entry 0 (logged, and the record is corrected).
    void SetDefault();
    // Shows a uniformly drawn boss background.
    void SetBossBG();
    // Draws a new BackGroundIndex; the picture changes at the next SetDefault.
    void SetBackgroundIndex();
    void Set(const std::string& picture);
};
