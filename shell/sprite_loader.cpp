/*
 * Loads a JSON list of picture names and sizes and answers lookups against it by name, by gift
 * action or for fitting an image. Loading parses the text into List_sprite, and SetSpriteLoader
 * derives from it the named list that FindSprite searches. Gift actions are first turned into an
 * icon name, by amount thresholds, package code runs or an item table row, and then take the same
 * FindSprite path. Lookups that fail end in nullImage rather than in an error, so callers always
 * get a sprite to draw.
 */
#include "shell/sprite_loader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "platform/json.h"
#include "platform/json_reader.h"
#include "state/gift_action.h"
#include "state/item_table.h"
#include "state/table_loader.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kPotionIcon = "Img_All_Portion";
constexpr std::string_view kEmptyShopCard = "Img_shopcard_empty";

// Currency icons grow with the amount: the first threshold above it picks the icon.
struct AmountIcon {
    int64_t below;
    std::string_view icon;
};
// Thresholds must stay in ascending order, because the search stops at the first one above the
// amount.
constexpr std::array<AmountIcon, 6> kDiaIcons = {{{125, "Img_Dia(High)"},
                                                  {750, "Img_dia_01"},
                                                  {1750, "Img_dia_02"},
                                                  {5000, "Img_dia_03"},
                                                  {11250, "Img_dia_04"},
                                                  {25000, "Img_dia_05"}}};
constexpr std::string_view kDiaTopIcon = "Img_dia_06";
constexpr std::array<AmountIcon, 6> kSoulIcons = {{{125, "Img_Soul(High)"},
                                                   {750, "Img_stone_01"},
                                                   {1750, "Img_stone_02"},
                                                   {5000, "Img_stone_03"},
                                                   {11250, "Img_stone_04"},
                                                   {25000, "Img_stone_05"}}};
constexpr std::string_view kSoulTopIcon = "Img_stone_06";

// Package codes map in runs onto numbered icons: code `first` gets `prefix` + `firstNumber`.
struct PackageIcons {
    int64_t first;
    int64_t last;
    std::string_view prefix;
    int64_t firstNumber;
};
// The runs must not overlap, since the first one that holds the code wins. Code 209 lies in the
// run from 207, so its number is 1 + 209 - 207 = 3 and the icon is "Img_dia_03".
constexpr std::array<PackageIcons, 5> kPackageIcons = {{{199, 199, "Img_package_", 8},
                                                        {200, 206, "Img_package_", 1},
                                                        {207, 212, "Img_dia_", 1},
                                                        {213, 218, "Img_stone_", 1},
                                                        {219, 219, "Img_package_", 9}}};

// Each threshold is exclusive: for diamonds 124 gives "Img_Dia(High)", 125 already gives
// "Img_dia_01", and 25000 passes every step and gets `top`. Zero and negative amounts fall into
// the first step.
template <size_t N>
std::string_view IconForAmount(const std::array<AmountIcon, N>& icons, std::string_view top, int64_t amount) {
    for (const AmountIcon& step : icons) {
        if (amount < step.below) return step.icon;
    }
    return top;
}

// The icon name of a package code, or empty for a code no package has.
std::string PackageIconName(int64_t code) {
    for (const PackageIcons& run : kPackageIcons) {
        if (code < run.first || code > run.last) continue;
        char number[8];
        // Padding to two digits matches the way the icons are named, as in "Img_package_08".
        std::snprintf(number, sizeof number, "%02lld",
                      static_cast<long long>(run.firstNumber + code - run.first));
        return std::string(run.prefix) + number;
    }
    return {};
}

std::optional<int64_t> ParseAmount(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "300x" is refused, as are an empty text and a
    // value too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

SpriteLoader* SpriteLoader::Create(engine::GameObject* parent, engine::GameObject* pageLayer) {
    engine::GameObject* root = parent->scene()->CreateObject("SpriteLoader", parent);
    auto* loader = root->AddComponent<SpriteLoader>();
    // The loading cover spans the whole canvas and catches every tap while it shows.
    constexpr UiBuilder::Box kCover{{0, 0}, UiBuilder::kCanvasSize};
    loader->SortLoadingPage =
        UiBuilder::Panel(pageLayer != nullptr ? pageLayer : root, "SortLoadingPage", kCover)->gameObject();
    loader->SortLoadingPage->SetActive(false);
    const std::optional<std::string> registry = engine::Resources::LoadText(kRegistryResource);
    // A missing or unreadable registry is logged but does not stop creation: the loader comes back
    // with empty lists, and lookups then yield nullImage.
    const platform::Status loaded =
        registry ? loader->LoadSpriteList(*registry) : platform::Fail("not found");
    if (!loaded) engine::Log::Error("SpriteLoader: the sprite registry could not be read: " + loaded.Error());
    return loader;
}

const Sprite& SpriteLoader::FindSprite(std::string_view name) const {
    // Names are compared exactly and in list order, so of two entries with the same name the later
    // one is never found.
    const auto found = std::find_if(List_NameToSprite.begin(), List_NameToSprite.end(),
                                    [name](const NameToSprite& pair) { return pair.NameID == name; });
    if (found != List_NameToSprite.end()) return found->SpriteID;
    engine::Log::Warning("SpriteLoader: no sprite named \"" + std::string(name) + "\"");
    return nullImage;
}

// Only the native size is set on the image; the fitted size is just returned, and the caller has
// to apply it. For a 200 x 100 picture with w = 80 and k = 1, both modes return 80 x 40.
engine::Vector2 SpriteLoader::SetNativeSize(engine::Image* image, bool fitLongest, float w, float h,
                                            float k) const {
    const engine::Vector2 native = FindSprite(image->sprite).size;
    image->transform().SetSize(native);
    const float longer = std::max(native.x, native.y);
    // A picture without a size (the fallback) has nothing to scale.
    if (longer <= 0) return native;
    // This mode also enlarges and uses w even for tall pictures: 50 x 100 with w = 200 becomes 100
    // x 200, and h and k play no part.
    if (fitLongest) return native * (w / longer);
    // Here only the longer side is measured, against its own limit, and a picture within it keeps
    // its size. A square one goes by height.
    if (native.x > native.y) return native.x > w * k ? native * (w * k / native.x) : native;
    return native.y > h * k ? native * (h * k / native.y) : native;
}

const Sprite& SpriteLoader::FindSpriteGiftAction(std::string_view giftAction) const {
    // "ACTION_DIA_300" gives the kind "DIA" and the amount "300", which lies between 125 and 750
    // and so picks "Img_dia_01".
    const std::vector<std::string_view> parts = GiftAction::Parts(giftAction);
    if (parts.size() < 3) {
        engine::Log::Warning("SpriteLoader: gift action \"" + std::string(giftAction) +
                             "\" has no kind and amount");
        return nullImage;
    }
    const std::string_view kind = parts[1];
    // Potions share one icon whatever the amount, so they are answered before the amount is
    // parsed; a third part must still be present.
    if (kind == GiftAction::kPotion) return FindSprite(kPotionIcon);

    const std::optional<int64_t> amount = ParseAmount(parts[2]);
    if (!amount) {
        engine::Log::Warning("SpriteLoader: gift action \"" + std::string(giftAction) +
                             "\" has no whole-number amount");
        return nullImage;
    }
    if (kind == GiftAction::kDia) return FindSprite(IconForAmount(kDiaIcons, kDiaTopIcon, *amount));
    if (kind == GiftAction::kSoul) return FindSprite(IconForAmount(kSoulIcons, kSoulTopIcon, *amount));
    if (kind == GiftAction::kEquip) return EquipIcon(*amount);
    if (kind == GiftAction::kCs) {
        const std::string icon = PackageIconName(*amount);
        // A code outside the runs returns here without a lookup, so no warning about an empty name
        // is logged.
        return icon.empty() ? nullImage : FindSprite(icon);
    }
    return nullImage;
}

// Rows count from zero. A position outside the table is logged, while an empty row or one without
// a picture name gives nullImage silently.
const Sprite& SpriteLoader::EquipIcon(int64_t position) const {
    const ItemTable& items = ItemTable::Required();
    if (position < 0 || static_cast<uint64_t>(position) >= items.equip_list.size()) {
        engine::Log::Warning("SpriteLoader: gift action names equipment row " + std::to_string(position) +
                             ", which the item table does not hold");
        return nullImage;
    }
    const auto& row = items.equip_list[static_cast<size_t>(position)];
    return row && row->spt ? FindSprite(*row->spt) : nullImage;
}

// Clearing the list invalidates references that FindSprite handed out earlier, so a sprite that
// must survive a reload has to be copied.
void SpriteLoader::SetSpriteLoader() {
    List_NameToSprite.clear();
    List_NameToSprite.reserve(List_sprite.size());
    for (const Sprite& sprite : List_sprite)
        List_NameToSprite.push_back({TableLoader::SafeName(sprite.name), sprite});
}

platform::Status SpriteLoader::LoadSpriteList(std::string_view registryJson) {
    platform::Result<platform::Json> json = platform::ParseJson(registryJson);
    if (!json) return platform::Fail("sprite registry: " + json.Error());
    const platform::Json* sprites =
        json.Value().is_object() && json.Value().contains("sprites") ? &json.Value()["sprites"] : nullptr;
    if (!sprites || !sprites->is_array())
        return platform::Fail("sprite registry: expected a \"sprites\" array");

    // Entries collect in a local list, and one bad entry fails the whole load. List_sprite and the
    // named list therefore keep their former content until everything has been read.
    std::vector<Sprite> list;
    for (size_t i = 0; i < sprites->size(); ++i) {
        platform::JsonReader reader((*sprites)[i], "sprites[" + std::to_string(i) + "]");
        Sprite sprite;
        reader.Required("name", sprite.name)
            .Required("width", sprite.size.x)
            .Required("height", sprite.size.y);
        if (!reader.Ok()) return platform::Fail("sprite registry: " + reader.Error());
        list.push_back(std::move(sprite));
    }
    List_sprite = std::move(list);
    SetSpriteLoader();
    // This is a copy taken by lookup, so it has to come after the rebuild and is refreshed with
    // each successful load.
    EmptyShopCardSpt = FindSprite(kEmptyShopCard);
    return {};
}
