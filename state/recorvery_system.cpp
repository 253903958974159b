/*
 * Builds the recovery panel, refills its rows while it is open and runs a confirmed restore as a
 * coroutine. Update calls InitList, which reads the ring and gives each row its text; a row's
 * button leads through ConfirmRestore to Restore, which parses that text again and starts
 * RestoreRoutine. The routine replaces the live record, saves it and judges success by the change
 * in the sent and confirmed counters. Localized text, parsing, notices and quitting go through
 * links.
 */
#include "state/recorvery_system.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "state/player_data.h"
#include "state/recorvery_receiver.h"
#include "state/text_slot.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kTitleKey = "UI_ETC_127";
constexpr std::string_view kDoneKey = "UI_ETC_130";
constexpr std::string_view kQuitKey = "UI_ETC_016";
constexpr std::string_view kRestoreLabelKey = "UI_ETC_128";
constexpr std::string_view kConfirmTextKey = "UI_ETC_129";
constexpr std::string_view kConfirmKey = "UI_DEFAULT_112";
constexpr std::string_view kCancelKey = "UI_DEFAULT_111";

// The no-data message; its "{0}" takes the player's id.
constexpr std::string_view kNoDataKey = "UI_NOTICE_022";

// Layout on the 720 x 1280 canvas, positions from its centre.
using Box = UiBuilder::Box;
constexpr Box kPanel{{0, 0}, UiBuilder::kCanvasSize};
constexpr Box kTitle{{0, 560}, {680, 80}};
// Rows run downwards from here: slot 0 sits at y 400, slot 1 at 190, slot 2 at -20.
constexpr float kFirstRowY = 400;
constexpr float kRowStep = 210;
constexpr engine::Vector2 kRowSize{680, 200};
constexpr Box kRowText{{-90, 0}, {480, 190}};
constexpr Box kRowButton{{250, 0}, {160, 80}};
constexpr int kTitleFontSize = 32;
constexpr int kRowFontSize = 18;
constexpr int kButtonFontSize = 24;
constexpr engine::Color kPanelColour{0, 0, 0, 0.85f};

// Takes no arguments so that it can serve as the condition the restore coroutine waits on.
bool NoSaveInFlight() {
    return !PlayerData::Required().isSaving();
}

RecorveryReceiver* Row(RecorverySystem* owner, engine::GameObject* parent, int slot) {
    const Box box{{0, kFirstRowY - kRowStep * static_cast<float>(slot)}, kRowSize};
    engine::GameObject* object =
        UiBuilder::Panel(parent, "RecorveryReceiver_" + std::to_string(slot), box)->gameObject();
    auto* row = object->AddComponent<RecorveryReceiver>();
    row->text = UiBuilder::Label(object, "text", kRowText, kRowFontSize, engine::TextAlignment::MiddleLeft);
    engine::GameObject* button = UiBuilder::Panel(object, "buton", kRowButton)->gameObject();
    row->buton = button->AddComponent<engine::Button>();
    // Both pointers are captured raw, so the panel and the row must outlive the button.
    row->buton->onClick.AddListener([owner, row] { owner->ConfirmRestore(*row); });
    row->ButtonText = UiBuilder::Label(button, "ButtonText", {{0, 0}, kRowButton.size}, kButtonFontSize);
    // Stays hidden until InitList has a readable save for it.
    object->SetActive(false);
    return row;
}

}  // namespace

RecorverySystem* RecorverySystem::Create(engine::GameObject* parent) {
    engine::GameObject* root = UiBuilder::Child(parent, "RecorverySystem");
    auto* panel = root->AddComponent<RecorverySystem>();
    panel->pivot = UiBuilder::Panel(root, "pivot", kPanel, kPanelColour)->gameObject();
    panel->Text_Title = UiBuilder::Label(panel->pivot, "Text_Title", kTitle, kTitleFontSize);
    // Rows are added in slot order, so the index in list is the slot number InitList uses.
    for (int slot = 0; slot < BackupRing::kSlots; ++slot)
        panel->list.push_back(Row(panel, panel->pivot, slot));
    panel->pivot->SetActive(false);
    return panel;
}

void RecorverySystem::OpenRecorverySystem() {
    pivot->SetActive(true);
    isMenuOpen = true;
    links.pauseCombat();
}

void RecorverySystem::Update() {
    if (!isMenuOpen) return;
    // time starts at 0, so the first update after the first opening fills the rows without waiting
    // a second.
    if (time > 0) {
        time -= engine::Time::deltaTime();
        return;
    }
    time = kRefreshSeconds;
    // Looked up on each refresh, so a changed translation reaches an open panel.
    Text_Title->text = Text(kTitleKey);
    InitList();
}

void RecorverySystem::InitList() {
    if (!isMenuOpen) return;
    const std::string userId = PlayerUserID();
    const int count = BackupRing::Count(userId);
    if (count == 0) {
        // Cleared before the message is shown: Update then stops calling InitList, which would
        // otherwise raise the message again every second.
        isMenuOpen = false;
        links.showMessage(TextSlot::Fill(Text(kNoDataKey), userId), [this] { links.inquiry(); });
        return;
    }
    // Bounded by the rows too, so a larger ring count cannot index past list.
    for (int slot = 0; slot < count && slot < static_cast<int>(list.size()); ++slot) {
        RecorveryReceiver* row = list[slot];
        std::string saveText = BackupRing::SlotText(userId, slot);
        // A damaged slot is hidden like an empty one; the row's Init has logged why.
        bool shown = false;
        if (!saveText.empty()) {
            // Parsed before the text is moved into the row, because the move may leave saveText
            // empty.
            const platform::Result<UserSaveRecord> save = ParseSave(saveText);
            shown = row->Init(slot, std::move(saveText), save, Text(kRestoreLabelKey));
        }
        row->gameObject()->SetActive(shown);
    }
}

void RecorverySystem::Restore(const std::string& saveText) {
    if (isRestoring()) return;
    // The row keeps just the text, so it is parsed afresh, and a failure ends here with the live
    // record untouched.
    auto save = ParseSave(saveText);
    if (!save) {
        engine::Log::Error("restore: " + save.Error());
        return;
    }
    // The routine takes the save by value since it keeps running after this call has returned and
    // its locals are gone.
    restore_ = StartSequence(RestoreRoutine(std::move(save).Value()));
}

void RecorverySystem::ConfirmRestore(const RecorveryReceiver& row) {
    // The row is held by address and its text is read on confirmation, so the row must still exist
    // then.
    const Action restore = [this, shown = &row] { Restore(shown->MyJsondata); };
    links.setNotice(Text(kConfirmTextKey), Text(kConfirmKey), restore, Text(kCancelKey),
                    [this] { links.closeNotice(); });
}

engine::Sequence RecorverySystem::RestoreRoutine(UserSaveRecord save) {
    // A save already in flight ends first, so the counts below are the restore's own.
    if (!NoSaveInFlight()) co_await engine::Until(NoSaveInFlight);
    PlayerData& player = PlayerData::Required();
    // The kept text comes from the device and can be edited there: the restored record goes out
    // under the signed-in player's ids, never under ids it carries itself.
    PlayerSaveData record = std::move(save.data);
    record.UserID = player.UserID();
    record.UserAESID = player.UserAESID();

    // The counters are running totals, so the restore is measured by difference. From 7 sent and 6
    // confirmed, ending at 8 and 7 gives 1 and 1, a success; ending at 8 and 6 gives 1 and 0, a
    // failure.
    const int32_t sentBefore = links.savesSent();
    const int32_t confirmedBefore = links.savesConfirmed();
    // Save takes no record, so the restored one has to be in place before it is called.
    player.SetSaveData(std::move(record));
    player.Save();
    co_await engine::Until(NoSaveInFlight);
    const int32_t sent = links.savesSent() - sentBefore;
    const int32_t confirmed = links.savesConfirmed() - confirmedBefore;

    // The zero test is needed because with nothing sent, 0 confirmed would equal 0 sent and pass
    // for success.
    if (sent == 0 || confirmed != sent) {
        // Telling the player it worked would lose the restore at the next start.
        engine::Log::Error("restore: the server did not confirm the restored record");
        links.showSaveFailed();
        co_return;
    }
    engine::Log::Info("restore: the server took the restored record");
    const Action quit = [this] { links.quit(); };
    // Both buttons carry the quit action, so either answer ends the app.
    links.setNotice(Text(kDoneKey), Text(kQuitKey), quit, Text(kQuitKey), quit);
}

std::string RecorverySystem::Text(std::string_view key) const {
    return links.text ? links.text(key) : std::string(key);
}

// An unlinked reader comes back as an ordinary failed parse, so rows stay hidden and Restore logs
// it and stops.
platform::Result<UserSaveRecord> RecorverySystem::ParseSave(std::string_view saveText) const {
    if (!links.parseSave) return platform::Fail("no save reader linked");
    return links.parseSave(saveText);
}

std::string RecorverySystem::PlayerUserID() const {
    return PlayerData::Required().UserID();
}
