#include "engine/ui/tap_dispatcher.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool IsRaycastTarget(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget) return true;
        if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->raycastTarget) return true;
        if (dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

void FindTopmost(GameObject* object, Vector2 point, GameObject*& topmost) {
    if (!object->activeInHierarchy() || object->destroyRequested()) return;
    if (IsRaycastTarget(*object) && object->transform().worldRect().Contains(point)) topmost = object;
    for (GameObject* child : object->children()) FindTopmost(child, point, topmost);
}

Selectable* ControlFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* control = dynamic_cast<Selectable*>(c.get());
            if (control && control->enabled()) return control;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* TapDispatcher::TopmostTarget(const Scene& scene, Vector2 point) {
    GameObject* topmost = nullptr;
    for (GameObject* root : scene.roots()) FindTopmost(root, point, topmost);
    return topmost;
}

void TapDispatcher::Dispatch(Scene& scene) {
    if (!Input::GetPointerDown()) return;
    Vector2 point = Input::pointerPosition();
    GameObject* hit = TopmostTarget(scene, point);
    if (!hit) return;
    Input::SetPointerOverUI(true);
    if (Selectable* control = ControlFor(hit)) control->Tap(point);
}

}  // namespace engine
