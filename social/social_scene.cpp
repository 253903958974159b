#include "social/social_scene.h"

#include <utility>

#include "social/network_cover.h"

SocialScene::Components SocialScene::Build(engine::GameObject* canvas,
                                           std::function<void(bool)> showNetworkCover) {
    NetworkCover::show = std::move(showNetworkCover);
    return {AchievementUI::Create(canvas), AttendManager::Create(canvas), Mailbox::Create(canvas),
            Rank::Create(canvas)};
}
