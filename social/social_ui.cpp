#include "social/social_ui.h"

#include "growth/growth_services.h"
#include "shell/sprite_loader.h"

engine::ScrollView* SocialUi::Scroll(engine::GameObject* parent, std::string name, UiBuilder::Box box) {
    engine::Image* view = UiBuilder::Panel(parent, std::move(name), box);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollView>();
    scroll->content = UiBuilder::Panel(view->gameObject(), "Content", {{0, 0}, box.size})->gameObject();
    return scroll;
}

void SocialUi::ShowGiftIcon(engine::Image* image, std::string_view giftAction, engine::Vector2 box, float k) {
    const SpriteLoader* sprites = SpriteLoader::Instance();
    const std::string name =
        sprites != nullptr ? sprites->FindSpriteGiftAction(giftAction).name : std::string();
    GrowthServices::ShowSprite(image, name, false, box, k);
}

void SocialUi::ShowOneOf(engine::GameObject* shown, engine::GameObject* hidden) {
    shown->SetActive(true);
    hidden->SetActive(false);
}
