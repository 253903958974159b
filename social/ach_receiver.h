#pragma once
// One row of the achievement panel: the current section of one achievement's ladder, its progress
// and its diamond reward, claimable once the counter reaches the section's end. A row whose last
// section is claimed shows that section completed and claims nothing more.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/achievement.h"

class AchReceiver : public engine::Component {
  public:
    // What a row tells the panel it sits in.
    struct Panel {
        // A drawn row can be claimed.
        std::function<void()> claimable;
        // A section was claimed.
        std::function<void()> claimed;
    };

    // Makes a row's objects under `parent` (the list content; its place is the list's to set), empty.
    static AchReceiver* Create(engine::GameObject* parent, int index, Panel panel);

    // Draws the row of `data`; 1 when its section can be claimed, else 0.
    int32_t Init();
    // The same after its counter was raised: only the progress and the claim button are drawn again.
    int32_t RefreshCounter();
    // Claims the current section: its price in diamonds, then the next section.
    void GetDia();
    // The empty-row look.
    void InitNull();

    engine::Image* Spt_Ach_Icon = nullptr;
    engine::Text* Text_Ach_Name = nullptr;
    engine::Text* Text_Ach_Info = nullptr;
    engine::Image* Spt_Ach_Pregoress_value = nullptr;
    engine::Text* Text_Progress_value = nullptr;
    engine::Text* Text_Ach_GetDia = nullptr;
    engine::GameObject* pivot_AchievementData = nullptr;
    engine::GameObject* pivot_NullAchievementData = nullptr;
    engine::Button* Btn_Ach_GetDia = nullptr;
    // A copy: the table's rows are replaced when the tables are downloaded again.
    std::optional<Achievement> data;

  private:
    // The record's section index and counter of the row, or false when the record has none for it.
    bool ReadProgress(int32_t& section, int32_t& counter) const;
    bool Claimable() const;
    // The section in view for section index `s`: the last one once the ladder is complete.
    int32_t ShownSection(int32_t s) const;
    // Draws the progress of counter `c` in section `s` and the claim button; 1 when claimable.
    int32_t ShowCounter(int32_t s, int32_t c);

    Panel panel_;
    // The section whose name and reward are drawn; none while the empty look shows.
    static constexpr int32_t kNoSection = -1;
    int32_t drawnSection_ = kNoSection;
};
