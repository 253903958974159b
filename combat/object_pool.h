#pragma once
// Children of one parent that are done for now (shots that landed, impact effects that played out,
// pickups that arrived), kept hidden and shown again for the next of their name, so that a busy
// fight makes and frees no objects. A child handed to the pool belongs to it: nothing else destroys
// it while the pool stands.
//   ObjectPool* pool = ObjectPool::Of(group);
//   engine::GameObject* shot = pool->Take("PlayerBullet");  // null: make a new one
//   ... pool->Return(shot);                                  // hidden at once
//   ... pool->Return(effect, 1.25f);                         // hidden once its time is up

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"

class ObjectPool : public engine::Component {
  public:
    // The pool of `parent`'s children, added to it on first use.
    static ObjectPool* Of(engine::GameObject* parent);

    // A hidden child of this name shown again as the last child (drawn over the others, as a new one
    // would be), or null when there is none.
    engine::GameObject* Take(std::string_view name);
    // Hides the child now, or once `seconds` of game time passed from the next frame on (as a timed
    // destroy counts them).
    void Return(engine::GameObject* child, float seconds = 0);

  protected:
    // Hides the children whose time is up.
    void Update() override;

  private:
    struct Timed {
        engine::GameObject* object;
        float seconds;
        double elapsed;
        int64_t startFrame;
    };

    void Hide(engine::GameObject* child);

    // By name; few names, so a list.
    std::vector<std::pair<std::string, std::vector<engine::GameObject*>>> hidden_;
    std::vector<Timed> timed_;
};
