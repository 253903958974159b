#pragma once
// The ranking page: the server's top 100 and the player's own place, both kept in the device
// preferences and reused until a 15-minute refresh timer (kept there too) runs out while the page is
// open. Guests and players banned from the ranking cannot open it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "social/per_rank.h"
#include "social/rank_data.h"
#include "social/rank_recevier.h"
#include "state/pref_keys.h"

class Rank : public engine::Component, public engine::Singleton<Rank> {
  public:
    static constexpr std::string_view kTop100Key = PrefKeys::Top100;
    static constexpr std::string_view kMyRankKey = PrefKeys::MyRank;
    static constexpr std::string_view kResetKey = PrefKeys::RankReset;
    static constexpr float kRefreshSeconds = 900;
    // The record's version of a player banned from the ranking.
    static constexpr int32_t kBannedVersion = 99;
    static constexpr std::string_view kGuestLogin = "Guest";
    static constexpr size_t kLines = 100;
    // The list content: as wide as its view, one line this high per entry.
    static constexpr float kLineHeight = 93.4f;

    // Makes the page (hidden) with its lines under `parent` (the canvas).
    static Rank* Create(engine::GameObject* parent);
    // The ranking button.
    void OpenRankPage();
    // Shows the cached replies, requesting the ones not cached.
    void LoadRank100();
    void MyPerCheck();
    // Fill the list and the own standing from reply texts; a text that does not read changes nothing.
    void RefreshLoadRank100(const std::string& reply);
    void RefreshLoadMyRank(const std::string& reply);

    engine::Image* Spt_PlayerIcon = nullptr;
    engine::Text* Text_RankValue = nullptr;
    engine::Text* Text_ScoreValue = nullptr;
    engine::Text* Text_PercentValue = nullptr;
    engine::Text* ResetTime = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    std::vector<RankData> Top100;
    perRank myData;
    std::vector<RankRecevier*> rrList;
    float ressetTime = 0;

  protected:
    // The refresh timer.
    void Update() override;

  private:
    // The countdown's text, written only when its whole second or the language changed.
    void ShowCountdown();
    engine::Sequence RequestRoutine(std::string_view key);
    void Request(std::string_view key);
    void ShowCostumeIcon();

    int64_t shownSecond_ = -1;  // -1: ResetTime does not show the countdown
    std::string shownLanguage_;
    // The login type and the stored countdown as last read, and the preferences' change count then.
    std::string loginType_;
    float storedReset_ = 0;
    uint64_t prefsRead_ = UINT64_MAX;
};
