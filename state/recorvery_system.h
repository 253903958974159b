#pragma once
// The recovery panel: lists the saves kept in the device backup ring, one row per slot, refreshed
// every second while open, and restores the one the player confirms (the restored record is sent to
// the server, then the app ends).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/link.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/text.h"
#include "platform/result.h"
#include "state/backup_ring.h"
#include "state/user_save_record.h"

class RecorveryReceiver;

class RecorverySystem : public engine::Component, public engine::Singleton<RecorverySystem> {
  public:
    using Action = std::function<void()>;

    static constexpr float kRefreshSeconds = 1;

    // Makes the panel's objects with one row per ring slot under `parent` (the canvas), hidden.
    static RecorverySystem* Create(engine::GameObject* parent);
    static RecorverySystem* I() { return Instance(); }

    // Shows the panel, starts its refresh and pauses combat.
    void OpenRecorverySystem();
    // Fills the rows from the player's ring; an empty ring closes the refresh and says so.
    void InitList();
    // Makes the save text's record the player's, sends it to the server and, once the server has
    // taken it, tells the player and ends the app. A second restore while one runs is ignored.
    void Restore(const std::string& saveText);
    // A row's restore button: asks for confirmation, then restores the row's save.
    void ConfirmRestore(const RecorveryReceiver& row);
    bool isRestoring() const { return IsSequenceRunning(restore_); }

    engine::GameObject* pivot = nullptr;
    engine::Text* Text_Title = nullptr;
    std::vector<RecorveryReceiver*> list;
    bool isMenuOpen = false;
    float time = 0;  // seconds to the next refresh

    // What the panel asks of the folders above; their owners fill these in. An empty one stands for
    // a part that is not in the scene.
    struct Links {
        // The text of a key in the current language (Localization::GetText).
        engine::Link<std::string(std::string_view)> text{"RecorverySystem.text"};
        // Reads a save text into its envelope (UserDataForms::ParseSaveJson).
        engine::Link<platform::Result<UserSaveRecord>(std::string_view)> parseSave{
            "RecorverySystem.parseSave"};
        // The one-button message box with this message, whose YES runs only the given action
        // (Notice::Set, then the YES listeners replaced).
        engine::Link<void(std::string, Action)> showMessage{"RecorverySystem.showMessage"};
        // Opens the support mail (GameSetting::Inquiry).
        engine::Link<void()> inquiry{"RecorverySystem.inquiry"};
        // The title notice and its close and quit actions (GameInitialize).
        engine::Link<void(std::string, std::string, Action, std::string, Action)> setNotice{
            "RecorverySystem.setNotice"};
        engine::Link<void()> closeNotice{"RecorverySystem.closeNotice"};
        engine::Link<void()> quit{"RecorverySystem.quit"};
        engine::Link<void()> pauseCombat{"RecorverySystem.pauseCombat"};
        // Saves posted and saves the server confirmed (ServerLink), to tell a restore that reached
        // the server from one that did not.
        engine::Link<int32_t()> savesSent{"RecorverySystem.savesSent"};
        engine::Link<int32_t()> savesConfirmed{"RecorverySystem.savesConfirmed"};
        // The failure notice for a restore the server did not confirm (GameUtil::ShowNetworkError).
        engine::Link<void()> showSaveFailed{"RecorverySystem.showSaveFailed"};
    } links;

    // The text of a key, or the key itself while no lookup is linked.
    std::string Text(std::string_view key) const;
    platform::Result<UserSaveRecord> ParseSave(std::string_view saveText) const;

  protected:
    void Update() override;

  private:
    engine::Sequence RestoreRoutine(UserSaveRecord save);
    std::string PlayerUserID() const;

    engine::SequenceHandle restore_;
};
