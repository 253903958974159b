#include "growth/growth_scene.h"

GrowthScene::Components GrowthScene::Build(engine::GameObject* canvas) {
    Components made{};
    made.enhance = EnhanceSystem::Create(canvas);
    made.rebirth = RebirthSystem::Create(canvas);
    made.codex = SelectItem::Create(canvas);
    made.popup = GetItemPopup::Create(canvas);
    return made;
}
