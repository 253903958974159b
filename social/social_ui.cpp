/*
 * Turns a gift action into a fitted icon by way of the sprite loader's lookup, and switches paired
 * objects so one shows while the other hides.
 */
#include "social/social_ui.h"

#include "growth/growth_services.h"
#include "shell/sprite_loader.h"

void SocialUi::ShowGiftIcon(engine::Image* image, std::string_view giftAction, engine::Vector2 box, float k) {
    GrowthServices::ShowSprite(image, SpriteLoader::Required().FindSpriteGiftAction(giftAction).name, false,
                               box, k);
}

void SocialUi::ShowOneOf(engine::GameObject* shown, engine::GameObject* hidden) {
    shown->SetActive(true);
    hidden->SetActive(false);
}
