/*
 * Paints a scene through SDL, walking the object tree from the roots so that children lie over
 * their parents. Draw first fixes the viewport and scale that turn canvas units, with y upwards,
 * into pixels, with y downwards; the drawing methods rely on both. Each object hands its alpha and
 * clip down to its children, and its sprite, image and label are drawn in that order. Sprites and
 * images gather their tint and state in a Look, then end as a picture, a placeholder tile or a
 * plain box. Clip changes are undone by whoever made them, because the renderer keeps them from
 * one object to the next.
 */
#include "app/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/placeholder.h"
#include "app/text_layout.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"

namespace {

constexpr engine::Color kBackground{0.08f, 0.09f, 0.12f, 1};
// Plain images at least this large on both sides are panels and get rounded corners; smaller ones (bars,
// fills, marks) and strips across the whole canvas stay square.
constexpr float kPanelSide = 40;
constexpr float kPanelRadius = 14;   // canvas units
constexpr float kTileRadiusShare = 0.2f;  // of a picture's shorter side
// In canvas units, so it is multiplied by the scale before it caps a radius that is already in
// pixels.
constexpr float kLargestTileRadius = 22;
constexpr float kFrameShare = 0.06f;  // a frame's width, of the shorter side
constexpr float kPanelEdgeShade = 0.6f;
constexpr float kPressedShrink = 0.93f;
constexpr float kPressedShade = 0.82f;
constexpr float kTextShadowAlpha = 0.6f;
constexpr float kCaptionHeightShare = 0.5f;  // a caption's letters, of its box's height
constexpr int kCaptionOutlineDivisor = 12;   // its outline, of the letters' pixel size
constexpr engine::Color kCaptionOutline{0.16f, 0.08f, 0.02f, 1};

// Rounds to the nearest step, so 0.5 becomes 128; values outside 0..1 are clamped first, since
// converting them to a byte would not be well defined.
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

engine::Color Shade(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.3. Alpha is
// kept.
engine::Color Grey(engine::Color c) {
    const float y = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {y, y, y, c.a};
}

// Keeps the centre in place: a box 100 wide at 0.93 becomes 93 wide and starts 3.5 further right.
SDL_FRect Shrunk(const SDL_FRect& box, float k) {
    const float w = box.w * k;
    const float h = box.h * k;
    return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

// The margin is the same on all four sides: a share of 0.1 on a 200 by 100 box takes 10 from each,
// leaving 180 by 80.
SDL_FRect Inset(const SDL_FRect& box, float share) {
    const float margin = std::min(box.w, box.h) * share;
    return {box.x + margin, box.y + margin, box.w - 2 * margin, box.h - 2 * margin};
}

}  // namespace

// Fits the canvas into the output at its own proportions, using the smaller of the two scales, and
// centres it. If the output is 200 pixels wider than the fitted canvas, a bar of 100 is left on
// either side.
SDL_Rect SceneRenderer::Viewport(int outputWidth, int outputHeight) {
    const float scale = std::min(static_cast<float>(outputWidth) / kCanvasWidth,
                                 static_cast<float>(outputHeight) / kCanvasHeight);
    const int w = static_cast<int>(std::lround(kCanvasWidth * scale));
    const int h = static_cast<int>(std::lround(kCanvasHeight * scale));
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

// The inverse of ToPixels, but usable without a frame having been drawn, as it works out the
// viewport itself. A pixel on the bars gives a point outside the canvas.
engine::Vector2 SceneRenderer::ToCanvas(SDL_Point pixel, int outputWidth, int outputHeight) {
    const SDL_Rect view = Viewport(outputWidth, outputHeight);
    const float scale = static_cast<float>(view.w) / kCanvasWidth;
    return {static_cast<float>(pixel.x - view.x) / scale,
            kCanvasHeight - static_cast<float>(pixel.y - view.y) / scale};
}

// A rect's y is its lower edge, while SDL wants the upper one, so the height is subtracted as
// well: y 10 with height 20 puts the top 30 units above the canvas bottom.
SDL_FRect SceneRenderer::ToPixels(const engine::Rect& rect) const {
    return {static_cast<float>(viewport_.x) + rect.x * scale_,
            static_cast<float>(viewport_.y) + (kCanvasHeight - rect.y - rect.height) * scale_, rect.width * scale_,
            rect.height * scale_};
}

void SceneRenderer::Draw(const engine::Scene& scene, int outputWidth, int outputHeight) {
    viewport_ = Viewport(outputWidth, outputHeight);
    scale_ = static_cast<float>(viewport_.w) / kCanvasWidth;
    // Blending is off while the bars and the background are laid down, so they replace the last
    // frame, and on for everything after.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, Byte(kBackground.r), Byte(kBackground.g), Byte(kBackground.b), 255);
    SDL_RenderFillRect(renderer_, &viewport_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const engine::Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    SetClip(canvas);
    pictures_.BeginFrame();
    for (const engine::GameObject* root : scene.roots()) DrawObject(*root, 1, canvas);
    // Lifts the clip so that whatever is drawn after the scene is not cut to the canvas.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Remembers the clip in pixels as well as setting it, because DrawImage narrows it for a part fill
// and then has to put it back.
void SceneRenderer::SetClip(const engine::Rect& clip) {
    const SDL_FRect box = ToPixels(clip);
    clip_ = {static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
             static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
    SDL_RenderSetClipRect(renderer_, &clip_);
}

// An inactive object hides its whole subtree. A disabled component only drops its own effect, and
// the children are still visited.
void SceneRenderer::DrawObject(const engine::GameObject& object, float alpha, const engine::Rect& clip) {
    if (!object.activeSelf()) return;
    if (const auto* group = object.GetComponent<engine::CanvasGroup>(); group != nullptr && group->enabled()) {
        // Group alphas multiply down the tree: a group at 0.5 inside another at 0.5 draws its
        // content at 0.25.
        alpha *= group->alpha;
    }
    if (alpha > 0) {
        if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>(); sprite && sprite->enabled()) {
            DrawSprite(*sprite, alpha);
        }
        // A cut-out image is not painted here; HolesIn collects it for its parent, which leaves
        // that area open.
        if (const auto* image = object.GetComponent<engine::Image>(); image && image->enabled() && !image->cutOut) {
            DrawImage(object, *image, alpha);
        }
        if (const auto* label = object.GetComponent<engine::Text>(); label && label->enabled()) {
            DrawText(object.transform().worldRect(), *label, alpha);
        }
    }
    const auto* view = object.GetComponent<engine::ScrollView>();
    if (view == nullptr || !view->enabled()) {
        for (const engine::GameObject* child : object.children()) DrawObject(*child, alpha, clip);
        return;
    }
    // Intersecting with the clip handed down keeps a nested view from drawing outside the outer
    // one. The view's own image and label were drawn before this, under the outer clip.
    const engine::Rect inner = engine::ScrollView::Intersection(clip, object.transform().worldRect());
    SetClip(inner);
    for (const engine::GameObject* child : object.children()) DrawObject(*child, alpha, inner);
    // Siblings drawn after this view need the outer clip again.
    SetClip(clip);
}

void SceneRenderer::DrawSprite(const engine::SpriteRenderer& sprite, float alpha) {
    const engine::RectTransform& place = sprite.transform();
    const engine::Vector3 scale = place.lossyScale();
    const engine::Vector3 centre = sprite.bounds().center;
    // A mirrored object has a negative scale, but the box needs positive sides; the mirroring
    // itself goes on as the flipped flag, for the x axis only.
    const float w = std::fabs(sprite.size.x * scale.x);
    const float h = std::fabs(sprite.size.y * scale.y);
    const SDL_FRect box = ToPixels({centre.x - w / 2, centre.y - h / 2, w, h});
    Look look;
    look.tint = sprite.color.WithAlpha(sprite.color.a * alpha);
    look.flash = std::clamp(sprite.GetFloat(engine::SpriteRenderer::kFlashAmount), 0.0f, 1.0f);
    // The sign turns because y points up on the canvas and down in pixels. The box stays upright,
    // and only a picture's icon takes the angle.
    look.angle = -place.rotation().eulerAngles().z;
    look.flipped = scale.x < 0;
    if (sprite.sprite.empty()) {
        DrawPlain(box, look, false);
    } else if (const Picture* picture = pictures_.Find(sprite.sprite)) {
        DrawPicture(box, sprite.sprite, *picture, look);
    } else {
        DrawPlaceholder(box, sprite.sprite, look);
    }
}

// Tells whether the pointer is held, or went down this frame, over an interactable button. The
// edges count as inside, and the pointer is compared with the rect in canvas units.
bool SceneRenderer::PressedNow(const engine::GameObject& object, const engine::Rect& rect) const {
    const auto* button = object.GetComponent<engine::Button>();
    if (button == nullptr || !button->IsInteractable()) return false;
    if (!engine::Input::GetPointer() && !engine::Input::GetPointerDown()) return false;
    const engine::Vector2 at = engine::Input::pointerPosition();
    return at.x >= rect.x && at.x <= rect.x + rect.width && at.y >= rect.y && at.y <= rect.y + rect.height;
}

void SceneRenderer::DrawImage(const engine::GameObject& object, const engine::Image& image, float alpha) {
    const engine::Rect rect = object.transform().worldRect();
    const SDL_FRect box = ToPixels(rect);
    Look look;
    look.tint = image.color.WithAlpha(image.color.a * alpha);
    look.greyed = image.effectEnabled;
    look.pressed = PressedNow(object, rect);
    // The returns from here to the clip change come while the clip is still untouched, so they
    // have nothing to restore.
    if (look.tint.a <= 0 || box.w <= 0 || box.h <= 0) return;

    // A part fill shows the left share of the picture: the rest is clipped away.
    const float fill = std::isfinite(image.fillAmount) ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (fill <= 0) return;
    const bool clipped = fill < 1;
    if (clipped) {
        const SDL_Rect shown{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                             static_cast<int>(std::ceil(box.w * fill)), static_cast<int>(std::ceil(box.h)) + 1};
        SDL_Rect clip;
        // The share is cut against the current clip, so a part fill inside a scroll view cannot
        // show beyond the view. With nothing left in common there is nothing to draw.
        if (!SDL_IntersectRect(&shown, &clip_, &clip)) return;
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    // Only an image without a sprite is drawn around its cut-out children; one with a sprite
    // ignores them.
    if (const std::vector<SDL_FRect> holes = HolesIn(object); image.sprite.empty() && !holes.empty()) {
        frames_.FillAround(box, holes, look.greyed ? Grey(look.tint) : look.tint);
    } else if (image.sprite.empty()) {
        const bool panel = rect.width >= kPanelSide && rect.height >= kPanelSide && rect.width < kCanvasWidth;
        // A button is rounded at any size: 50 by 30 gets round corners as a button, but stays
        // square as a plain bar.
        const bool rounded = object.GetComponent<engine::Button>() != nullptr || panel;
        DrawPlain(box, look, rounded);
    } else if (const Picture* picture = pictures_.Find(image.sprite)) {
        DrawPicture(box, image.sprite, *picture, look);
    } else {
        DrawPlaceholder(box, image.sprite, look);
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip_);
}

// Looks at direct children only, and skips inactive or disabled ones, so hiding a cut-out closes
// its hole.
std::vector<SDL_FRect> SceneRenderer::HolesIn(const engine::GameObject& object) const {
    std::vector<SDL_FRect> holes;
    for (const engine::GameObject* child : object.children()) {
        const auto* image = child->GetComponent<engine::Image>();
        if (child->activeSelf() && image != nullptr && image->enabled() && image->cutOut)
            holes.push_back(ToPixels(child->transform().worldRect()));
    }
    return holes;
}

void SceneRenderer::DrawPicture(const SDL_FRect& whole, const std::string& sprite, const Picture& picture,
                                const Look& look) {
    // A backdrop takes nothing but the alpha from the look; tint, grey and pressing do not affect
    // it.
    if (picture.scene()) {
        frames_.Scene(whole, picture, look.tint.a);
        return;
    }
    const SDL_FRect box = look.pressed ? Shrunk(whole, kPressedShrink) : whole;
    const float shade = look.pressed ? kPressedShade : 1.0f;
    const float side = std::min(box.w, box.h);
    // Grows with the tile up to a cap: at scale 1 a side of 50 gives a radius of 10, while a side
    // of 200 would give 40 and is held at 22.
    const float radius = std::min(side * kTileRadiusShare, kLargestTileRadius * scale_);
    // Each part of the picture goes through the same steps, so tile, icon and frame darken and
    // fade together. Grey comes last, so that no tint can colour the result again.
    auto paint = [&](engine::Color colour) {
        colour = Shade(Multiply(colour, look.tint), shade);
        return look.greyed ? Grey(colour) : colour;
    };
    if (picture.fill) frames_.Fill(box, radius, paint(*picture.fill));
    // With a caption the icon stands in a square at the left end and the words fill the rest.
    const bool captioned = !picture.caption.empty();
    const SDL_FRect iconBox = captioned ? SDL_FRect{box.x, box.y, std::min(box.h, box.w / 3), box.h} : box;
    if (captioned) {
        // The words leave a strip as wide as the icon's on the right too, which centres them on
        // the whole picture. A 300 by 60 box gives the icon 0 to 60 and the words 60 to 240; in a
        // 90 by 60 box the icon gets only a third, 30.
        DrawCaption({box.x + iconBox.w, box.y, box.w - 2 * iconBox.w, box.h}, picture.caption, look.tint.a);
    }
    if (!picture.icon.empty()) {
        const SDL_FRect inner = Inset(iconBox, picture.inset);
        const SpritePictures::Drawn icon =
            pictures_.Icon(picture, static_cast<int>(std::lround(inner.w)), static_cast<int>(std::lround(inner.h)),
                           look.greyed, static_cast<float>(look.angle), look.flipped);
        if (icon.texture != nullptr) {
            Look iconLook = look;
            // The tint now holds the shading and the grey, so DrawIcon applies it as it is. An
            // icon without a colour of its own starts from white, which leaves the look's tint
            // unchanged.
            iconLook.tint = paint(picture.colour.value_or(engine::Color::white()));
            DrawIcon(icon, inner, iconLook);
        } else if (!picture.fill) {
            // Gets the unshrunk box, because DrawPlaceholder shrinks a pressed one itself. A
            // picture with a tile skips this, as the tile already marks its place.
            DrawPlaceholder(whole, sprite, look);
        }
    }
    // Drawn last so that it lies over the icon's edges. A side of 100 gives a frame of 6 pixels,
    // and small pictures keep at least 2.
    if (picture.border) frames_.Border(box, radius, std::max(2.0f, side * kFrameShare), paint(*picture.border));
}

void SceneRenderer::DrawIcon(const SpritePictures::Drawn& icon, const SDL_FRect& box, const Look& look) {
    int w = 0, h = 0;
    SDL_QueryTexture(icon.texture, nullptr, nullptr, &w, &h);
    if (w <= 0 || h <= 0) return;
    // Centred in the box; at its own size it lies on whole pixels, the quick copy.
    const float fw = static_cast<float>(w) * icon.scale;
    const float fh = static_cast<float>(h) * icon.scale;
    SDL_FRect target{box.x + (box.w - fw) / 2, box.y + (box.h - fh) / 2, fw, fh};
    if (icon.scale == 1) target.x = std::round(target.x), target.y = std::round(target.y);
    // SDL keeps the colour and alpha on the texture, so both are set for every draw, or an earlier
    // tint would carry over.
    SDL_SetTextureColorMod(icon.texture, Byte(look.tint.r), Byte(look.tint.g), Byte(look.tint.b));
    SDL_SetTextureAlphaMod(icon.texture, Byte(look.tint.a));
    SDL_RenderCopyF(renderer_, icon.texture, nullptr, &target);
    if (look.flash > 0) {
        // The hit flash adds the icon's own colours again, so it brightens without a box around it.
        SDL_SetTextureBlendMode(icon.texture, SDL_BLENDMODE_ADD);
        SDL_SetTextureColorMod(icon.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(icon.texture, Byte(look.flash * look.tint.a));
        SDL_RenderCopyF(renderer_, icon.texture, nullptr, &target);
        // The blend mode stays with the texture as well; left on add, the next draw of this icon
        // would glow.
        SDL_SetTextureBlendMode(icon.texture, SDL_BLENDMODE_BLEND);
    }
}

// Starts with letters half the box's height and shrinks them in proportion if the words are too
// wide. A height of 60 gives 30 pixels; words 200 wide in a box of 150 bring that down to 22. The
// letters never go below 6 pixels, even if the words then stick out.
void SceneRenderer::DrawCaption(const SDL_FRect& box, const std::string& caption, float alpha) {
    if (box.w <= 0 || box.h <= 0) return;
    int pixelSize = std::max(6, static_cast<int>(box.h * kCaptionHeightShare));
    const auto width = static_cast<float>(text_.Measure(caption, pixelSize).x);
    if (width > box.w) pixelSize = std::max(6, static_cast<int>(static_cast<float>(pixelSize) * box.w / width));
    // Measured again because the size may have changed, and the centring needs the final extent.
    const SDL_Point size = text_.Measure(caption, pixelSize);
    const int outline = std::max(1, pixelSize / kCaptionOutlineDivisor);
    text_.Draw(caption, pixelSize, engine::Color::white().WithAlpha(alpha),
               static_cast<int>(box.x + (box.w - static_cast<float>(size.x)) / 2),
               static_cast<int>(box.y + (box.h - static_cast<float>(size.y)) / 2), outline,
               kCaptionOutline.WithAlpha(alpha));
}

// The colour comes from the name, so a sprite without a picture keeps the same tile. The edge is
// half as wide as a picture's frame and a darker shade of the tile.
void SceneRenderer::DrawPlaceholder(const SDL_FRect& whole, const std::string& sprite, const Look& look) {
    const SDL_FRect box = look.pressed ? Shrunk(whole, kPressedShrink) : whole;
    engine::Color colour = Shade(Multiply(PlaceholderColour(sprite), look.tint), look.pressed ? kPressedShade : 1);
    if (look.greyed) colour = Grey(colour);
    const float side = std::min(box.w, box.h);
    const float radius = std::min(side * kTileRadiusShare, kLargestTileRadius * scale_);
    frames_.Fill(box, radius, colour);
    frames_.Border(box, radius, std::max(1.0f, side * kFrameShare / 2), Shade(colour, kPanelEdgeShade));
}

void SceneRenderer::DrawPlain(const SDL_FRect& whole, const Look& look, bool rounded) {
    engine::Color colour = look.greyed ? Grey(look.tint) : look.tint;
    // Square boxes show no sign of being pressed: they neither shrink nor darken, and have no
    // edge.
    if (!rounded) {
        frames_.Fill(whole, 0, colour);
        return;
    }
    const SDL_FRect box = look.pressed ? Shrunk(whole, kPressedShrink) : whole;
    if (look.pressed) colour = Shade(colour, kPressedShade);
    const float radius = kPanelRadius * scale_;
    frames_.Fill(box, radius, colour);
    frames_.Border(box, radius, std::max(1.0f, 2 * scale_), Shade(colour, kPanelEdgeShade));
}

// The key holds the values handed to the layout, so a label that moves, changes its text or is
// scaled is laid out anew. The inherited alpha is left out, since DrawText applies it to each run;
// a fading group therefore reuses one entry.
const TextLayout& SceneRenderer::LaidOut(const engine::Text& label, const SDL_FRect& box) {
    const engine::Color c = label.color;
    std::string key = label.text;
    for (const float v : {c.r, c.g, c.b, c.a, box.x, box.y, box.w, box.h, scale_}) key += '|' + std::to_string(v);
    key += '|' + std::to_string(label.fontSize) + '|' + std::to_string(label.MinFontSize()) + '|' +
           std::to_string(static_cast<int>(label.overflow)) + '|' + std::to_string(static_cast<int>(label.alignment));
    if (const auto found = layouts_.find(key); found != layouts_.end()) return found->second;
    // The whole cache is dropped at the limit, so a returned reference is only good until a later
    // call; DrawText finishes with one layout before asking for another.
    if (layouts_.size() >= kLayoutCacheLimit) layouts_.clear();
    return layouts_.emplace(std::move(key), LayOutText(label, c, box, scale_, text_)).first->second;
}

void SceneRenderer::DrawText(const engine::Rect& rect, const engine::Text& label, float alpha) {
    if (label.color.a * alpha <= 0 || label.text.empty()) return;
    const TextLayout& layout = LaidOut(label, ToPixels(rect));
    const bool shadow = label.shadowDistance.x != 0 || label.shadowDistance.y != 0;
    // A thin outline does not vanish on a small window: a width of 0.4 at scale 1 rounds to 0 and
    // is raised to 1 pixel.
    const int outline = label.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(label.outlineWidth * scale_))) : 0;
    for (const TextLayout::Line& line : layout.lines) {
        for (const TextLayout::Run& run : line.runs) {
            const engine::Color colour = run.color.WithAlpha(run.color.a * alpha);
            // The shadow goes under its run, so it is drawn first. Its y offset is subtracted
            // because the distance is in canvas direction: (1, -1) at scale 2 lands 2 pixels right
            // and 2 down.
            if (shadow) {
                text_.Draw(run.text, layout.pixelSize, engine::Color{0, 0, 0, kTextShadowAlpha * colour.a},
                           static_cast<int>(run.x + label.shadowDistance.x * scale_),
                           static_cast<int>(line.y - label.shadowDistance.y * scale_));
            }
            text_.Draw(run.text, layout.pixelSize, colour, static_cast<int>(run.x), static_cast<int>(line.y), outline,
                       label.outlineColor);
        }
    }
}
