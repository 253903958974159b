/*
 * Builds one ranking line as a panel with five labels and fills it from an entry. Create leaves
 * the labels' texts unset and the line's place to Rank, which makes the lines once and calls Init
 * again for each list it shows. Init therefore sets every text and the place's colour anew, so
 * nothing of an earlier entry stays visible.
 */
#include "social/rank_recevier.h"

#include <string>

#include "shell/localization.h"
#include "social/social_layout.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kUnknownName = "unkown user name";
constexpr std::string_view kScoreKey = "UI_DEFAULT_124";
constexpr std::string_view kRankWordKey = "UI_DEFAULT_128";
constexpr std::string_view kTitleKey = "UI_DEFAULT_100";
// Places 1 to 3 in gold (#FFF800), 4 to 10 in copper (#D5673E), the rest in white.
constexpr int32_t kGoldBelow = 4;
// Both limits are exclusive: place 3 is below 4 and gets gold, 4 and 10 are below 11 and get
// copper, and 11 is white.
constexpr int32_t kCopperBelow = 11;
constexpr engine::Color kGold{1.0f, 248.0f / 255, 0.0f, 1.0f};
constexpr engine::Color kCopper{213.0f / 255, 103.0f / 255, 62.0f / 255, 1.0f};
constexpr engine::Color kWhite = engine::Color::white();

}  // namespace

RankRecevier* RankRecevier::Create(engine::GameObject* parent, int index) {
    const SocialLayout::RankLine& l = SocialLayout::Shipped().rankLine;
    // The index serves only to give the object a distinct name.
    engine::Image* face = UiBuilder::Panel(parent, "RankRecevier_" + std::to_string(index), {{0, 0}, l.Size});
    engine::GameObject* object = face->gameObject();
    auto* line = object->AddComponent<RankRecevier>();
    line->PlayerRank = UiBuilder::Label(object, "PlayerRank", l.Rank, l.FontSize);
    line->Text_RankText = UiBuilder::Label(object, "Text_RankText", l.RankText, l.FontSize);
    line->Text_RankTitle = UiBuilder::Label(object, "Text_RankTitle", l.Title, l.FontSize);
    line->PlayerNickName = UiBuilder::Label(object, "PlayerNickName", l.Name, l.FontSize);
    line->PlayerRankPoint = UiBuilder::Label(object, "PlayerRankPoint", l.Point, l.FontSize);
    return line;
}

void RankRecevier::Init(const RankData& entry) {
    data = entry;
    PlayerNickName->text = entry.nickname.empty() ? std::string(kUnknownName) : entry.nickname;
    PlayerRankPoint->text = Localization::GetText(kScoreKey) + " " + std::to_string(entry.score);
    PlayerRank->text = std::to_string(entry.rank);
    // The gold test must come first, because places 1 to 3 are below the copper limit as well.
    PlayerRank->color = entry.rank < kGoldBelow ? kGold : entry.rank < kCopperBelow ? kCopper : kWhite;
    Text_RankText->text = Localization::GetText(kRankWordKey);
    Text_RankTitle->text = Localization::GetText(kTitleKey);
}
