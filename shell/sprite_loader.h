#pragma once
// The sprite registry: turns the picture names of tables, rewards and texts into sprites, fits a
// sprite into a box on screen, and picks the icon of a gift action ("ACTION_DIA_300").

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/image.h"
#include "platform/result.h"
#include "shell/sprite.h"

class SpriteLoader : public engine::Component, public engine::Singleton<SpriteLoader> {
  public:
    static constexpr std::string_view kRegistryResource = "sprites";

    // Makes the registry object under `parent`; the sprite list comes from the registry resource.
    // The loading page goes under `pageLayer` (the title's layer; the loader's own object when null).
    static SpriteLoader* Create(engine::GameObject* parent, engine::GameObject* pageLayer = nullptr);

    // The sprite of the first entry with exactly that name; nullImage (logged) when none has it.
    const Sprite& FindSprite(std::string_view name) const;
    // The size the image should take: its sprite's native size, shrunk into w x h times k when larger,
    // or scaled to w by its longer side when fitLongest. The image first takes the native size.
    engine::Vector2 SetNativeSize(engine::Image* image, bool fitLongest, float w, float h, float k) const;
    // The icon of a gift action "ACTION_<kind>_<amount>"; nullImage for an unknown kind or code and
    // for a text that is not of that form. "EQUIP" names a row of the item table by list position.
    const Sprite& FindSpriteGiftAction(std::string_view giftAction) const;
    // Rebuilds the registry from List_sprite, one entry per sprite in order, named safely.
    void SetSpriteLoader();

    // Reads List_sprite from the registry's JSON text and rebuilds the registry.
    platform::Status LoadSpriteList(std::string_view registryJson);

    std::vector<NameToSprite> List_NameToSprite;
    std::vector<Sprite> List_sprite;
    Sprite nullImage;
    engine::GameObject* SortLoadingPage = nullptr;
    Sprite EmptyShopCardSpt;

  private:
    const Sprite& EquipIcon(int64_t position) const;
};
