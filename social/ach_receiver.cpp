/*
 * Shows one achievement row and pays out its reward. The record holds two numbers per achievement,
 * the section reached and a counter; ReadProgress fetches both, and without them Init gives the
 * row its empty look. Init draws the whole row, while RefreshCounter redraws just the bar, the
 * numbers and the button's state as long as the section in view is unchanged. GetDia pays the
 * section's price, moves the record to the next section, redraws and then tells the panel.
 */
#include "social/ach_receiver.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "growth/growth_services.h"
#include "shell/game_util_text.h"
#include "shell/localization.h"
#include "shell/re_act_ui.h"
#include "social/achievement_button.h"
#include "social/social_layout.h"
#include "social/social_ui.h"
#include "state/player_data.h"
#include "state/player_save_data.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kSectionWordKey = "UI_ETC_008";

void AppendNumber(std::string& into, int32_t n) {
    // digits10 is 9 for int32_t, so the buffer holds 11 characters, just enough for -2147483648;
    // to_chars adds no terminator, and the returned end pointer limits the append.
    char digits[std::numeric_limits<int32_t>::digits10 + 2];
    into.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

int32_t IndexIn(const std::vector<int32_t>& list, int32_t at, bool& ok) {
    ok = at >= 0 && static_cast<size_t>(at) < list.size();
    return ok ? list[static_cast<size_t>(at)] : 0;
}

}  // namespace

AchReceiver* AchReceiver::Create(engine::GameObject* parent, int index, Panel panel) {
    const SocialLayout::AchievementRow& l = SocialLayout::Shipped().achievementRow;
    engine::Image* face = UiBuilder::Panel(parent, "AchReceiver_" + std::to_string(index), {{0, 0}, l.Size});
    auto* row = face->gameObject()->AddComponent<AchReceiver>();
    row->panel_ = std::move(panel);
    row->pivot_AchievementData =
        UiBuilder::Panel(face->gameObject(), "pivot_AchievementData", {{0, 0}, l.Size})->gameObject();
    row->pivot_NullAchievementData =
        UiBuilder::Panel(face->gameObject(), "pivot_NullAchievementData", {{0, 0}, l.Size})->gameObject();
    engine::GameObject* filled = row->pivot_AchievementData;
    row->Spt_Ach_Icon = UiBuilder::Panel(filled, "Spt_Ach_Icon", l.Icon);
    row->Text_Ach_Name = UiBuilder::Label(filled, "Text_Ach_Name", l.Name, l.FontSize);
    row->Text_Ach_Info = UiBuilder::Label(filled, "Text_Ach_Info", l.Info, l.FontSize);
    row->Spt_Ach_Pregoress_value = UiBuilder::Panel(filled, "Spt_Ach_Pregoress_value", l.Bar);
    row->Text_Progress_value = UiBuilder::Label(filled, "Text_Progress_value", l.Bar, l.FontSize);
    const UiBuilder::LabelledButton get = UiBuilder::Button(filled, "Btn_Ach_GetDia", l.Get, l.FontSize);
    row->Btn_Ach_GetDia = get.button;
    row->Text_Ach_GetDia = get.label;
    get.button->gameObject()->AddComponent<AchievementButton>()->Bind(get.button, [row] { row->GetDia(); });
    row->InitNull();
    return row;
}

bool AchReceiver::ReadProgress(int32_t& section, int32_t& counter) const {
    const PlayerSaveData& record = PlayerData::Record();
    // An empty sheet is refused here because ShownSection and the drawing code index into the
    // sheet without asking again.
    if (!data || data->sheet.empty()) return false;
    bool hasSection = false;
    bool hasCounter = false;
    section = IndexIn(record.AchArray, data->IndexOfList, hasSection);
    counter = IndexIn(record.AchRecord, data->IndexOfList, hasCounter);
    return hasSection && hasCounter;
}

int32_t AchReceiver::Init() {
    int32_t s = 0;
    int32_t c = 0;
    if (!ReadProgress(s, c)) {
        InitNull();
        return 0;
    }
    SocialUi::ShowOneOf(pivot_AchievementData, pivot_NullAchievementData);
    GrowthServices::ShowNativeSprite(Spt_Ach_Icon, data->spt_Index);
    const int32_t shown = ShownSection(s);
    drawnSection_ = shown;
    const AchSectionSheet& section = data->sheet[static_cast<size_t>(shown)];
    Text_Ach_Name->text = Localization::GetText(data->LocalizationTextKey) + " " + std::to_string(shown + 1) +
                          " " + Localization::GetText(kSectionWordKey);
    Text_Ach_Info->text = GameUtil::ReplaceCountIn(section.Infomation, shown + 1);
    Text_Ach_GetDia->text = std::to_string(section.Price);
    return ShowCounter(s, c);
}

int32_t AchReceiver::RefreshCounter() {
    int32_t s = 0;
    int32_t c = 0;
    // A changed section needs a new name, text and price, so it goes through the full Init.
    if (!ReadProgress(s, c) || ShownSection(s) != drawnSection_) return Init();
    return ShowCounter(s, c);
}

// Keeps the index within the sheet: with five sections, 5 (all claimed) shows 4, the last.
int32_t AchReceiver::ShownSection(int32_t s) const {
    return std::clamp<int32_t>(s, 0, static_cast<int32_t>(data->sheet.size()) - 1);
}

int32_t AchReceiver::ShowCounter(int32_t s, int32_t c) {
    // Past the last section the ladder is complete: the last section stays in view, claimed.
    const bool complete = static_cast<size_t>(s) >= data->sheet.size();
    const AchSectionSheet& section = data->sheet[static_cast<size_t>(ShownSection(s))];
    // Widened before subtracting, so that the difference cannot overflow 32 bits.
    const int64_t done = static_cast<int64_t>(c) - section.min;
    // With min 10, distance 40 and a counter of 30 the bar is (30 - 10) / 40 = 0.5 full. A
    // finished ladder, or a distance of zero or less, gives just full or empty.
    Spt_Ach_Pregoress_value->fillAmount =
        complete || data->sheet_Section_dist <= 0
            ? (c >= section.max ? 1.0f : 0.0f)
            : static_cast<float>(done) / static_cast<float>(data->sheet_Section_dist);
    // Written in place: a counter raised on every kill makes no new string.
    std::string& progress = Text_Progress_value->text;
    progress.clear();
    AppendNumber(progress, c);
    progress += " / ";
    AppendNumber(progress, section.max);
    const bool claimable = !complete && c >= section.max;
    Btn_Ach_GetDia->interactable = claimable;
    // Runs at each redraw of a claimable row, so the panel may hear of the same row many times.
    if (claimable) panel_.claimable();
    return claimable ? 1 : 0;
}

// Reads the record afresh and uses the true section, not the clamped one, so a finished ladder is
// never claimable.
bool AchReceiver::Claimable() const {
    int32_t s = 0;
    int32_t c = 0;
    return ReadProgress(s, c) && s >= 0 && static_cast<size_t>(s) < data->sheet.size() &&
           c >= data->sheet[static_cast<size_t>(s)].max;
}

void AchReceiver::GetDia() {
    // The button's state alone does not guard a claim: a hold may outlast the row's redraw.
    if (!Claimable()) return;
    PlayerSaveData& record = PlayerData::Record();
    // Claimable has already checked the index. This is a reference, so the increment below writes
    // into the record.
    int32_t& s = record.AchArray[static_cast<size_t>(data->IndexOfList)];
    // Paid before the section moves on; afterwards s would name the next section, or none after
    // the last.
    ReActUI::Required().ReAct_Dia(data->sheet[static_cast<size_t>(s)].Price);
    s += 1;
    // The counter is not reset, so the next section may be claimable at once.
    Init();
    panel_.claimed();
}

void AchReceiver::InitNull() {
    SocialUi::ShowOneOf(pivot_NullAchievementData, pivot_AchievementData);
    Btn_Ach_GetDia->interactable = false;
    drawnSection_ = kNoSection;
}
