/*
 * Queues the whole tutorial on a Dialog, one Set call per step with its text, timing, speaker and
 * start and end actions. The actions hold a reference to the dialog and run later, so it must
 * outlive its queue.
 */
#include "startup/tutorial_chain.h"

#include <array>

#include "shell/dialog.h"
#include "shell/localization.h"

namespace {

using Spot = engine::GameObject* Dialog::*;

constexpr std::array<const char*, 7> kOpeningLines = {
    "DIALOG_TUTORIAL_002", "DIALOG_TUTORIAL_003", "DIALOG_TUTORIAL_004", "DIALOG_TUTORIAL_005",
    "DIALOG_TUTORIAL_006", "DIALOG_TUTORIAL_007", "DIALOG_TUTORIAL_008"};
// The first two lines are narration in the middle; the rest are spoken from the portrait.
constexpr std::size_t kCentredLines = 2;
constexpr std::size_t kFadeInLine = 0;
constexpr std::size_t kFadeOutLine = 2;
constexpr const char* kClosingLine = "DIALOG_TUTORIAL_016";

// The spotlight walk: each step closes the previous hole and opens the next one.
const std::array<Spot, 7> kSpotlights = {
    &Dialog::Unmask_Attack, &Dialog::Unmask_Enhance, &Dialog::Unmask_Dungeon, &Dialog::Unmask_Item,
    &Dialog::Unmask_Index,  &Dialog::Unmask_Shop,    &Dialog::Unmask_Rebirth};

// The member pointer is resolved when the action runs, so the dialog's spotlight object is looked
// up then and not at queueing.
Dialog::Action Unmask(Dialog& dialog, Spot spot, bool on) {
    return [&dialog, spot, on] { dialog.Action_UnmaskActiveSet(dialog.*spot, on); };
}

}  // namespace

void TutorialChain::Queue(Dialog& dialog) {
    const std::string speaker = Localization::GetText(kSpeakerKey);
    for (std::size_t i = 0; i < kOpeningLines.size(); ++i) {
        Dialog::Action start =
            i == kFadeInLine ? Dialog::Action([&dialog] { dialog.Action_FadeIn(); }) : nullptr;
        Dialog::Action end =
            i == kFadeOutLine ? Dialog::Action([&dialog] { dialog.Action_FadeOut(); }) : nullptr;
        dialog.Set(Localization::GetText(kOpeningLines[i]), kTypingSeconds, speaker, i < kCentredLines,
                   std::move(start), std::move(end));
    }
    for (std::size_t i = 0; i < kSpotlights.size(); ++i) {
        // Step 1 starts by closing Attack's hole and ends by opening Enhance's. Step 0 has none to
        // close, and the closing line shuts the last one, Rebirth's.
        Dialog::Action start = i == 0 ? nullptr : Unmask(dialog, kSpotlights[i - 1], false);
        dialog.Set("", 0, "", true, std::move(start), Unmask(dialog, kSpotlights[i], true));
    }
    dialog.Set(Localization::GetText(kClosingLine), kTypingSeconds, speaker, false,
               Unmask(dialog, kSpotlights.back(), false));
}
