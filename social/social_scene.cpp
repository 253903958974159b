/*
 * Creates four panels under one canvas and returns them by position, in the order Components
 * declares.
 */
#include "social/social_scene.h"

#include <utility>

#include "startup/db_connect_black.h"

SocialScene::Components SocialScene::Build(engine::GameObject* canvas) {
    return {AchievementUI::Create(canvas), AttendManager::Create(canvas), Mailbox::Create(canvas),
            Rank::Create(canvas)};
}
