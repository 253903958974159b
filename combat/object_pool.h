#pragma once
// Children of one parent that are done for now (shots that landed, impact effects that played out,
// pickups that arrived), kept hidden and shown again for the next of their name, so that a busy
// fight makes and frees no objects. A child handed to the pool belongs to it: nothing else destroys
// it while the pool stands.
//   ObjectPool* pool = ObjectPool::Of(group);
//   engine::GameObject* shot = pool->Take("PlayerBullet");  // null: make a new one
//   ... pool->Return(shot);                                  // hidden at once
//   ... pool->Return(effect, 1.25f);                         // hidden once its time is up

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"

class ObjectPool : public engine::Component {
  public:
    // Where a child taken again goes among its siblings.
    enum class Place {
        OnTop,    // the last child, drawn over the others as a new one would be
        AsItWas,  // where it was, for a child that draws nothing (moving it costs a walk of the siblings)
    };

    // The pool of `parent`'s children, added to it on first use.
    static ObjectPool* Of(engine::GameObject* parent);

    // A hidden child of this name shown again, or null when there is none.
    engine::GameObject* Take(std::string_view name, Place place = Place::OnTop);
    // Hides the child now, or once `seconds` of game time passed from the next frame on (as a timed
    // destroy counts them).
    void Return(engine::GameObject* child, float seconds = 0);

  protected:
    // Hides the children whose time is up.
    void Update() override;

  private:
    struct Timed {
        engine::GameObject* object;
        double hideAt;  // on clock_
    };
    // The children of one name: the hidden ones, and how many were made after a Take found none.
    struct Kind {
        std::string name;
        std::vector<engine::GameObject*> hidden;
        size_t made;
    };

    void Hide(engine::GameObject* child);
    // The kind of this name, added when new.
    Kind& KindNamed(std::string_view name);

    // Few names, so a list.
    std::vector<Kind> kinds_;
    // Children made after a Take found none, of every name.
    size_t made_ = 0;
    // By hiding time from timedFirst_ on; the ones before it are hidden already.
    std::vector<Timed> timed_;
    size_t timedFirst_ = 0;
    // Game time summed by the pool's updates, and the frame of the last one.
    double clock_ = 0;
    int64_t clockFrame_ = -1;
};
