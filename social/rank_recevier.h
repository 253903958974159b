#pragma once
// One line of the top-100 ranking: the player's name, score and place, the top places coloured.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "social/rank_data.h"

class RankRecevier : public engine::Component {
  public:
    // Makes a line's objects under `parent` (the list content; its place is the list's to set).
    static RankRecevier* Create(engine::GameObject* parent, int index);

    void Init(const RankData& entry);

    engine::Text* PlayerNickName = nullptr;
    engine::Text* PlayerRankPoint = nullptr;
    engine::Text* PlayerRank = nullptr;
    engine::Text* Text_RankText = nullptr;
    engine::Text* Text_RankTitle = nullptr;
    RankData data;
};
