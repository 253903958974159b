/*
 * Plays queued talk lines one after another and controls the dark layers, spotlight holes and
 * black fade around them. Set adds a line and starts PlayRoutine if none is running; PlayRoutine
 * hands each line to PlayLine, which runs its start action, types the text, runs its end action
 * and waits for a tap. isCoPlay marks a running routine, so that only one works through the list.
 * The fade and the spotlight are separate actions, which a line's start and end actions can call.
 */
#include "shell/dialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "shell/shell_layout.h"
#include "state/ui_builder.h"

namespace {

// Lengths of the portrait's two animations.
constexpr float kIntroLength = 0.5f;
constexpr float kStandTalkLength = 1.0f;

// The box's layout is the shell layout's, on a full-screen root (origin at the canvas's centre).
constexpr UiBuilder::Box kFullScreen{{0, 0}, UiBuilder::kCanvasSize};
constexpr engine::Color kDarkLayer{0, 0, 0, 0.6f};
constexpr engine::Color kFadeColour{0, 0, 0, 1};
constexpr const char* kPortraitSprite = "Dialog_Portrait";
constexpr const char* kNextIconSprite = "Dialog_NextIcon";

// The spotlight holes the game fits over the buttons the tutorial shows (the attack area's has its own
// place in the layout).
constexpr const char* kButtonHoles[] = {"Unmask_Enhance", "Unmask_Dungeon", "Unmask_Item",
                                        "Unmask_Index",   "Unmask_Shop",    "Unmask_Rebirth"};

// The text split into its characters (UTF-8 sequences), so Korean lines type one syllable at a time.
std::vector<std::string> Characters(const std::string& text) {
    // Bytes of the form 10xxxxxx continue the character before them; any other byte starts a new
    // one. The bytes EA B0 80 61 ("가a") give two entries, of three bytes and one. The empty() test
    // covers a text that begins with a continuation byte, where there is no back() to append to
    // yet.
    std::vector<std::string> characters;
    for (unsigned char byte : text) {
        const bool continuation = (byte & 0xC0) == 0x80;
        if (!continuation || characters.empty()) characters.emplace_back();
        characters.back().push_back(static_cast<char>(byte));
    }
    return characters;
}

// The smallest rect holding both.
engine::Rect Around(const engine::Rect& a, const engine::Rect& b) {
    // The rects {0, 0, 10, 10} and {20, 5, 10, 10} give low (0, 0) and high (30, 15), so the
    // result is {0, 0, 30, 15}.
    const engine::Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const engine::Vector2 high{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

engine::GameObject* Layer(engine::GameObject* parent, const char* name, engine::Color colour) {
    return UiBuilder::Panel(parent, name, kFullScreen, colour)->gameObject();
}

engine::GameObject* HoleObject(engine::GameObject* parent, const char* name, UiBuilder::Box box) {
    engine::Image* image = UiBuilder::Panel(parent, name, box);
    image->cutOut = true;
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

}  // namespace

Dialog* Dialog::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("Dialog", parent);
    root->transform().SetSize(UiBuilder::kCanvasSize);
    auto* dialog = root->AddComponent<Dialog>();

    // The fade hangs from the root and not from pivot, so it can stay on screen when PlayRoutine
    // hides pivot after the last line.
    engine::GameObject* fade = Layer(root, "pivot_FadeOut", kFadeColour);
    dialog->pivot_FadeOut = fade->AddComponent<engine::DissolveEffect>();
    fade->SetActive(false);

    dialog->pivot = root->scene()->CreateObject("pivot", root);
    dialog->pivot->transform().SetSize(UiBuilder::kCanvasSize);
    dialog->pivot_Black = Layer(dialog->pivot, "pivot_Black", kDarkLayer);
    dialog->pivot_Unmask = Layer(dialog->pivot, "pivot_Unmask", kDarkLayer);
    const ShellLayout::Talk& l = ShellLayout::Shipped().talk;
    dialog->Unmask_Attack = HoleObject(dialog->pivot_Unmask, "Unmask_Attack", l.AttackHole);
    // Paired by index with kButtonHoles, so both arrays must keep the same order and length. These
    // holes are made with an empty box and get their place from FitHole when they open.
    engine::GameObject** menuHoles[] = {&dialog->Unmask_Enhance, &dialog->Unmask_Dungeon,
                                        &dialog->Unmask_Item,    &dialog->Unmask_Index,
                                        &dialog->Unmask_Shop,    &dialog->Unmask_Rebirth};
    for (size_t n = 0; n < std::size(kButtonHoles); ++n) {
        *menuHoles[n] = HoleObject(dialog->pivot_Unmask, kButtonHoles[n], {});
    }
    dialog->pivot_Unmask->SetActive(false);

    dialog->pivot_PlayerDialog =
        UiBuilder::Panel(dialog->pivot, "pivot_PlayerDialog", l.SpeakerBox)->gameObject();
    engine::Image* portrait = UiBuilder::Panel(dialog->pivot_PlayerDialog, "Portrait", l.Portrait, kPortraitSprite);
    dialog->pivotAnim = portrait->gameObject()->AddComponent<engine::Animator>();
    dialog->pivotAnim->AddState(std::string(kIntroState), kIntroLength);
    dialog->pivotAnim->AddState(std::string(kStandTalkState), kStandTalkLength, true);
    dialog->PlayerNickname = UiBuilder::Label(dialog->pivot_PlayerDialog, "PlayerNickname", l.Nickname,
                                              l.NicknameFontSize, engine::TextAlignment::MiddleLeft);
    dialog->PlayerDialog = UiBuilder::Label(dialog->pivot_PlayerDialog, "PlayerDialog", l.SpeakerText,
                                            l.LineFontSize, engine::TextAlignment::UpperLeft);
    // Narration lies over the dark layers and the black fade.
    dialog->PlayerCenterDialog =
        UiBuilder::WhiteLabel(dialog->pivot, "PlayerCenterDialog", l.CenterText, l.CenterFontSize);
    dialog->Spt_NextDialogIcon =
        UiBuilder::Panel(dialog->pivot, "Spt_NextDialogIcon", l.NextIcon, kNextIconSprite)->gameObject();
    dialog->pivot->SetActive(false);
    return dialog;
}

void Dialog::Set(std::string text, float seconds, std::string nickname, bool isCenter, Action start,
                 Action end) {
    // Counted before `text` is moved into the line. The time is shared by character and not by
    // byte: 2 seconds for 10 Korean syllables is 0.2 seconds each, although they take 30 bytes.
    const size_t characters = Characters(text).size();
    DialogData line;
    // An empty line (a tap-wait step) has no characters to share the time between.
    line.t = characters > 0 ? seconds / static_cast<float>(characters) : 0.0f;
    line.str = std::move(text);
    line.nickName = std::move(nickname);
    line.isCenter = isCenter;
    line.StartAction = std::move(start);
    line.EndAction = std::move(end);
    list.push_back(std::move(line));
    if (isCoPlay) {
        engine::Log::Info("현재 텍스트 출력 중 이므로 리스트에 추가");
        return;
    }
    // Set before the sequence starts, so that a Set call made by the line's own start action only
    // queues and does not start a second routine.
    isCoPlay = true;
    StartSequence(PlayRoutine());
}

engine::Sequence Dialog::PlayRoutine() {
    while (!list.empty()) {
        // A copy: the line's actions may queue more lines meanwhile.
        const DialogData line = list.front();
        co_await PlayLine(line);
        // A fade that has fully dissolved is switched off here, between lines. One with a lower
        // factor stays active, so a cover put up by one line lasts into the next.
        if (pivot_FadeOut->effectFactor >= 1) pivot_FadeOut->gameObject()->SetActive(false);
        // The played line stays at the front until now, so lines queued by its actions land behind
        // it. The list is public and may have been emptied during the wait, hence the check.
        if (!list.empty()) list.pop_front();
    }
    // There is no wait between the loop's last test and this line, so no new line can slip in and
    // be left unplayed.
    isCoPlay = false;
    pivot->SetActive(false);
}

// The reference is to PlayRoutine's local copy, which lives in that sequence's frame for as long
// as it awaits this one.
engine::Sequence Dialog::PlayLine(const DialogData& line) {
    hideNetworkCover();
    pivot->SetActive(true);
    PlayerDialog->text.clear();
    PlayerCenterDialog->text.clear();
    Spt_NextDialogIcon->SetActive(false);

    if (line.isCenter) {
        // The name label keeps its text, so the speaker after a narration still counts as the same.
        pivot_PlayerDialog->SetActive(false);
    } else {
        pivot_PlayerDialog->SetActive(true);
        // Compared before the label is overwritten below. A new name plays the intro, while a
        // repeated one goes straight to the talking state.
        const bool sameSpeaker = PlayerNickname->text == line.nickName;
        pivotAnim->CrossFade(sameSpeaker ? kStandTalkState : kIntroState, 0);
        PlayerNickname->text = line.nickName;
    }
    if (line.StartAction) line.StartAction();

    // An empty line skips the typing but still runs both actions and waits for its tap, so it can
    // serve as a pure action step.
    if (line.t > 0 && !line.str.empty()) {
        engine::Text* target = line.isCenter ? PlayerCenterDialog : PlayerDialog;
        std::string typed;
        for (const std::string& character : Characters(line.str)) {
            typed += character;
            // The label gets whole characters only, so it never shows part of a UTF-8 sequence.
            target->text = typed;
            co_await engine::Seconds(line.t);
        }
    }

    if (line.EndAction) line.EndAction();
    Spt_NextDialogIcon->SetActive(true);
    co_await engine::Seconds(kTapGuardSeconds);
    // Taps are polled only from here on; those made during the typing or the guard time do not
    // move the talk forward.
    co_await engine::Until([] { return engine::Input::GetPointerDown(); });
}

void Dialog::Action_FadeIn() {
    // A dissolve still playing is stopped first, so it cannot go on changing the factor after the
    // reset to 0.
    pivot_FadeOut->Stop();
    pivot_FadeOut->effectFactor = 0;
    pivot_FadeOut->gameObject()->SetActive(true);
}

void Dialog::Action_FadeOut() {
    pivot_FadeOut->Play();
}

void Dialog::Action_UnmaskActiveSet(engine::GameObject* target, bool on) {
    // Fitted before it is shown, so the hole does not appear at its old place. A null target skips
    // the hole but still swaps the two dark layers.
    if (target != nullptr && on) FitHole(target);
    if (target != nullptr) target->SetActive(on);
    pivot_Unmask->SetActive(on);
    pivot_Black->SetActive(!on);
}

void Dialog::SetSpotlightTargets(engine::GameObject* hole, SpotTargets targets) {
    spotTargets_.emplace_back(hole, std::move(targets));
}

void Dialog::FitHole(engine::GameObject* hole) const {
    // The first entry stored for a hole is the one used.
    const auto entry = std::find_if(spotTargets_.begin(), spotTargets_.end(),
                                    [hole](const auto& e) { return e.first == hole; });
    if (entry == spotTargets_.end()) return;
    std::optional<engine::Rect> around;
    for (const engine::GameObject* target : entry->second()) {
        // Hidden targets do not widen the hole. If none is visible, the hole keeps the place and
        // size it had.
        if (target == nullptr || !target->activeInHierarchy()) continue;
        const engine::Rect r = target->transform().worldRect();
        around = around ? Around(*around, r) : r;
    }
    if (!around) return;
    engine::RectTransform& place = hole->transform();
    const engine::Vector2 centre = around->center();
    place.SetPosition({centre.x, centre.y, place.position().z});
    // The rect is in world units but SetSize takes the parent's local ones, so the size is divided
    // by the parent's scale. A width of 100 with a margin of 10 at scale 2 gives (100 + 20) / 2 =
    // 60.
    const engine::Vector3 scale = place.parent()->lossyScale();
    const float margin = ShellLayout::Shipped().talk.HoleMargin;
    place.SetSize({(around->width + 2 * margin) / scale.x, (around->height + 2 * margin) / scale.y});
}
