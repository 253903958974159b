#pragma once
// The tutorial talk box: queued lines typed out character by character, by a speaker with a portrait
// or as centred narration, each waiting for a tap before the next; plus the screen fade and the
// spotlight holes the tutorial opens over the buttons it explains.
//   Dialog::Required().Set(text, 1.0f, name, false, [] { Dialog::Required().Action_FadeIn(); }, {});

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/link.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/dissolve_effect.h"
#include "engine/ui/text.h"
#include "shell/dialog_data.h"

class Dialog : public engine::Component, public engine::Singleton<Dialog> {
  public:
    using Action = std::function<void()>;

    static constexpr std::string_view kIntroState = "PlayerDialog_Intro";
    static constexpr std::string_view kStandTalkState = "PlayerDialog_StandTalk";
    // A typed-out line takes no tap before this many seconds.
    static constexpr float kTapGuardSeconds = 0.35f;

    // Makes the box's objects under `parent` (the canvas), hidden, and returns the component.
    static Dialog* Create(engine::GameObject* parent);
    static Dialog* i() { return Instance(); }

    // Queues one line that takes `seconds` to type in all; plays it at once when the box is idle.
    void Set(std::string text, float seconds, std::string nickname, bool isCenter, Action start = {},
             Action end = {});
    // Covers the screen: the fade shown with its dissolve factor 0.
    void Action_FadeIn();
    // Plays the fade's dissolve from the beginning.
    void Action_FadeOut();
    // Opens or closes one spotlight hole; the dark layer with holes replaces the plain one meanwhile.
    void Action_UnmaskActiveSet(engine::GameObject* target, bool on);
    // What a hole shows: each time it opens it is fitted, with a margin, around the objects `targets`
    // gives then (a menu button, a row of buttons). A hole without targets keeps its own place.
    using SpotTargets = std::function<std::vector<const engine::GameObject*>()>;
    void SetSpotlightTargets(engine::GameObject* hole, SpotTargets targets);

    std::deque<DialogData> list;
    bool isCoPlay = false;

    engine::GameObject* pivot = nullptr;
    engine::GameObject* pivot_PlayerDialog = nullptr;
    engine::Animator* pivotAnim = nullptr;
    engine::Text* PlayerNickname = nullptr;
    engine::Text* PlayerDialog = nullptr;
    engine::Text* PlayerCenterDialog = nullptr;
    engine::GameObject* Spt_NextDialogIcon = nullptr;
    engine::DissolveEffect* pivot_FadeOut = nullptr;
    engine::GameObject* pivot_Unmask = nullptr;
    engine::GameObject* pivot_Black = nullptr;
    engine::GameObject* Unmask_Attack = nullptr;
    engine::GameObject* Unmask_Enhance = nullptr;
    engine::GameObject* Unmask_Dungeon = nullptr;
    engine::GameObject* Unmask_Item = nullptr;
    engine::GameObject* Unmask_Index = nullptr;
    engine::GameObject* Unmask_Shop = nullptr;
    engine::GameObject* Unmask_Rebirth = nullptr;

    // Hides the network cover (the start-up folder's).
    engine::Link<void()> hideNetworkCover{"Dialog.hideNetworkCover"};

  private:
    engine::Sequence PlayRoutine();
    engine::Sequence PlayLine(const DialogData& line);
    void FitHole(engine::GameObject* hole) const;

    std::vector<std::pair<engine::GameObject*, SpotTargets>> spotTargets_;
};
