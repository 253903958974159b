/*
 * Runs the ranking page from two cached reply texts and one countdown, all three held in the
 * device preferences. Opening the page draws whatever is cached and requests the rest; a reply is
 * stored under its preference key and then drawn by the same function that draws the cached text.
 * Update counts the time down even while the page is closed, but only an open page lets it drop
 * both texts and load again. The ban state lives in the player's record, where a ban reply writes
 * it and later openings and requests read it.
 */
#include "social/rank.h"

#include <algorithm>
#include <array>
#include <utility>

#include "combat/player_combat.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "growth/growth_services.h"
#include "growth/text_format.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/server_link.h"
#include "shell/localization.h"
#include "shell/menu_bar.h"
#include "shell/notice.h"
#include "social/social_layout.h"
#include "state/player_data.h"
#include "state/player_save_data.h"
#include "state/ui_builder.h"

namespace {

constexpr std::string_view kBanLog = "<color=red>Player Version is Ban</color>";
constexpr std::string_view kGuestKey = "UI_NOTICE_002";
constexpr std::string_view kBannedKey = "UI_NOTICE_010";
constexpr std::string_view kCountdownKey = "UI_ETC_027";
constexpr std::string_view kRefreshingKey = "UI_ETC_017";
constexpr std::string_view kNoValue = "-";
constexpr float kPercent = 100;
// Pairs a worn costume's name with the sprite shown beside the player's standing. The numbers in
// the sprite names do not follow the costumes' order, so each pair has to be kept as a whole.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kCostumeIcons = {{
    {"basic", "costume_info_img_1"},
    {"skin_1_Pink dress", "costume_info_img_3"},
    {"skin_2_Black_Uniform", "costume_info_img_2"},
    {"skin_3_Knight", "costume_info_img_4"},
}};

// A box of the player's own line, at the line's height in the window.
UiBuilder::Box OnHeadLine(const SocialLayout::Ranking& l, const UiBuilder::Box& box) {
    // Half the window's height is its top edge, since y is measured up from the centre. In a
    // window 1000 high, a HeadY of -60 and a box y of 5 put the box at 500 - 60 + 5 = 445.
    return {{box.position.x, MenuBar::kWindow.size.y / 2 + l.HeadY + box.position.y}, box.size};
}

std::string LoginType() {
    return engine::PlayerPrefs::GetString(NetConst::TextKey_LoginType);
}

bool CombatPaused() {
    return PlayerCombat::Required().isCombatPause;
}

bool IsBanned() {
    return PlayerData::Record().version == Rank::kBannedVersion;
}

void Message(std::string_view key) {
    Notice::Required().Set(NoticeType::OneButton, Localization::GetText(key));
}

}  // namespace

Rank* Rank::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("Rank", parent);
    auto* rank = root->AddComponent<Rank>();
    const SocialLayout::Ranking& l = SocialLayout::Shipped().ranking;
    rank->pivot = UiBuilder::Panel(root, "pivot", MenuBar::kWindow, "Panel_Window")->gameObject();
    MenuBar::AddCloseButton(rank->pivot);
    // The player's own line along the top, left of the close button; the list fills the rest.
    rank->Spt_PlayerIcon = UiBuilder::Panel(rank->pivot, "Spt_PlayerIcon", OnHeadLine(l, l.Icon));
    rank->Text_RankValue = UiBuilder::Label(rank->pivot, "Text_RankValue", OnHeadLine(l, l.RankValue), l.FontSize);
    rank->Text_ScoreValue = UiBuilder::Label(rank->pivot, "Text_ScoreValue", OnHeadLine(l, l.ScoreValue), l.FontSize);
    rank->Text_PercentValue =
        UiBuilder::Label(rank->pivot, "Text_PercentValue", OnHeadLine(l, l.PercentValue), l.FontSize);
    rank->ResetTime = UiBuilder::Label(rank->pivot, "ResetTime", OnHeadLine(l, l.ResetTime), l.FontSize);
    rank->scrollRect = UiBuilder::Scroll(rank->pivot, "scrollRect", l.List.In(MenuBar::kWindow.size));
    // All lines are made once and stay hidden; RefreshLoadRank100 later fills and shows as many as
    // there are entries, so a refresh creates no objects.
    for (size_t i = 0; i < kLines; ++i) {
        RankRecevier* line = RankRecevier::Create(rank->scrollRect->content, static_cast<int>(i));
        UiBuilder::PlaceInGrid(line->gameObject(), i, 1, {l.List.width, kLineHeight});
        line->gameObject()->SetActive(false);
        rank->rrList.push_back(line);
    }
    rank->pivot->SetActive(false);
    return rank;
}

void Rank::OpenRankPage() {
    // Both refusals come before the page is activated, so a refused player sees only the notice
    // and no request is sent.
    if (LoginType() == kGuestLogin) {
        Message(kGuestKey);
    } else if (IsBanned()) {
        engine::Log::Info(kBanLog);
        Message(kBannedKey);
    } else {
        pivot->SetActive(true);
        LoadRank100();
    }
}

// An empty preference counts as not cached. The two halves are independent: a cached list can be
// drawn at once while the player's own standing is still being requested.
void Rank::LoadRank100() {
    if (LoginType() == kGuestLogin) return;
    const std::string top = engine::PlayerPrefs::GetString(kTop100Key);
    if (top.empty()) {
        Request(kTop100Key);
    } else {
        RefreshLoadRank100(top);
    }
    const std::string mine = engine::PlayerPrefs::GetString(kMyRankKey);
    if (mine.empty()) {
        MyPerCheck();
    } else {
        RefreshLoadMyRank(mine);
    }
}

void Rank::MyPerCheck() {
    Request(kMyRankKey);
}

void Rank::Request(std::string_view key) {
    StartSequence(RequestRoutine(key));
}

// The key chooses the request type, the preference the reply is stored in and the function that
// draws it. It is a view that is used again after the wait, so it must point at text that outlives
// the coroutine; the callers here pass the class's constants.
engine::Sequence Rank::RequestRoutine(std::string_view key) {
    if (IsBanned() || CombatPaused()) {
        engine::Log::Info(kBanLog);
        co_return;
    }
    const bool top = key == kTop100Key;
    const platform::Form form =
        GameUtil::MakeRequestForm(top ? NetConst::PHP_FTYPE_GetRank100 : NetConst::PHP_FTYPE_GetPercentMy);
    const platform::HttpReply reply = co_await engine::Reply(ServerLink::PostProcedure(form));
    if (!reply.ok) {
        engine::Log::Warning("ranking: " + reply.error);
        co_return;
    }
    // A ban arrives as a plain word in the body of a successful reply. It is caught before the
    // store below, so it never becomes a cached ranking, and the version set here makes IsBanned
    // true from then on.
    if (reply.body == NetConst::TextKey_BanUserDONOT || reply.body == NetConst::TextKey_BanUsareadyBanUser) {
        PlayerData::Record().version = kBannedVersion;
        co_return;
    }
    engine::PlayerPrefs::SetString(key, reply.body);
    if (top) {
        RefreshLoadRank100(reply.body);
    } else {
        RefreshLoadMyRank(reply.body);
    }
}

void Rank::RefreshLoadRank100(const std::string& reply) {
    const auto json = platform::ParseJson(reply);
    if (!json || !json.Value().is_array()) {
        engine::Log::Error("ranking: the top-100 reply is not a list");
        return;
    }
    // The entries carry other players' encrypted ids: the log gets their number only.
    engine::Log::Info("ranking: " + std::to_string(json.Value().size()) + " entries");
    // Entries are gathered in a local list first, so one unreadable entry leaves Top100 and the
    // visible lines as they were.
    std::vector<RankData> entries;
    for (const platform::Json& element : json.Value()) {
        auto entry = RankData::FromJson(element);
        if (!entry) {
            engine::Log::Error("ranking: " + entry.Error());
            return;
        }
        entries.push_back(std::move(entry).Value());
    }
    Top100 = std::move(entries);
    for (size_t i = 0; i < rrList.size(); ++i) {
        const bool shown = i < Top100.size();
        rrList[i]->gameObject()->SetActive(shown);
        if (shown) rrList[i]->Init(Top100[i]);
    }
    // The content height follows the number of entries, not the number of line objects: 20 entries
    // give 20 * 93.4 = 1868.
    scrollRect->SetContentSize({scrollRect->transform().size().x, kLineHeight * static_cast<float>(Top100.size())});
    scrollRect->SetNormalizedPosition({0, 1});
}

void Rank::RefreshLoadMyRank(const std::string& reply) {
    // LoadRank100 never passes an empty text, so this case comes from an empty server reply. The
    // labels show dashes while myData keeps its former values.
    if (reply.empty()) {
        Text_PercentValue->text = kNoValue;
        Text_RankValue->text = kNoValue;
        Text_ScoreValue->text = kNoValue;
    } else {
        const auto standing = perRank::Parse(reply);
        if (!standing) {
            engine::Log::Error("ranking: " + standing.Error());
            return;
        }
        myData = standing.Value();
        // Nobody ranked gives no share rather than a division by zero.
        Text_PercentValue->text =
            myData.totalCount > 0 ? TextFormat::OneDecimal(static_cast<float>(myData.myRank) /
                                                           static_cast<float>(myData.totalCount) * kPercent) +
                                        "%"
                                  : std::string(kNoValue);
        Text_RankValue->text = std::to_string(myData.myRank);
        Text_ScoreValue->text = std::to_string(myData.myScore);
    }
    ShowCostumeIcon();
}

void Rank::ShowCostumeIcon() {
    const PlayerSaveData& record = PlayerData::Record();
    // A costume that matches no pair leaves the icon as it is.
    for (const auto& [costume, icon] : kCostumeIcons) {
        if (record.EquipCloth == costume) GrowthServices::ShowNativeSprite(Spt_PlayerIcon, icon);
    }
}

void Rank::Update() {
    // The preferences are read again after each change of them (the countdown's own writes too).
    if (prefsRead_ != engine::PlayerPrefs::Changes()) {
        prefsRead_ = engine::PlayerPrefs::Changes();
        loginType_ = LoginType();
        storedReset_ = engine::PlayerPrefs::GetFloat(kResetKey, 0);
    }
    // Without a login type, or while combat is paused, the countdown stands still.
    if (loginType_.empty() || CombatPaused()) return;
    // The countdown never starts above the refresh period; a larger stored value is cut back to it.
    ressetTime = std::min(storedReset_, kRefreshSeconds);
    // The last step may end slightly below zero, for example 0.010 - 0.016 = -0.006. That value is
    // stored too, and the next frame then takes the refresh branch if the page is open; if it is
    // closed, the refresh waits until it opens.
    if (ressetTime > 0) {
        ressetTime -= engine::Time::deltaTime();
        ShowCountdown();
        engine::PlayerPrefs::SetFloat(kResetKey, ressetTime);
    } else if (pivot->activeSelf()) {
        ResetTime->text = Localization::GetText(kRefreshingKey);
        // Forgetting the shown second makes ShowCountdown write again, replacing the refreshing
        // text set above.
        shownSecond_ = -1;
        // The cached texts must go before LoadRank100 runs, or it would draw them again instead of
        // requesting new ones.
        engine::PlayerPrefs::DeleteKey(kTop100Key);
        engine::PlayerPrefs::DeleteKey(kMyRankKey);
        if (LoginType() != kGuestLogin) LoadRank100();
        // The timer restarts without waiting for the replies; left at zero, it would bring this
        // branch back and send the requests again on the next frame.
        ressetTime = kRefreshSeconds;
        engine::PlayerPrefs::SetFloat(kResetKey, ressetTime);
    }
}

void Rank::ShowCountdown() {
    // The cast drops the fraction, so 899.98 shows as 899 and the label is rewritten about once a
    // second instead of every frame.
    const auto second = static_cast<int64_t>(ressetTime);
    if (second == shownSecond_ && shownLanguage_ == Localization::language()) return;
    shownSecond_ = second;
    shownLanguage_ = Localization::language();
    ResetTime->text = TextFormat::Fill(Localization::GetText(kCountdownKey), {std::to_string(second)});
}
