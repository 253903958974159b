#pragma once
// Test scene of the shop and ads: the record and tables, the clock, the start-up controller (game
// entered, Google login), message box, HUD, popup, sounds, a link to a scripted server, and the shop
// built with the desktop stand-ins. Frames are fixed 0.025 s steps; texts are English.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/player_combat.h"
#include "engine/recording_audio_backend.h"
#include "engine/scene.h"
#include "growth/get_item_popup.h"
#include "platform/fake_http_client.h"
#include "platform/local_in_app_store.h"
#include "platform/local_rewarded_video.h"
#include "platform/logging_offerwall.h"
#include "platform/manual_calendar_clock.h"
#include "server/server_link.h"
#include "server/server_time.h"
#include "server/toast_manger.h"
#include "shell/localization_update_component_text.h"
#include "shell/notice.h"
#include "shell/re_act_ui.h"
#include "shop/shop_scene.h"
#include "social/mail.h"
#include "startup/db_connect_black.h"
#include "startup/game_initialize.h"
#include "state/attend_data.h"
#include "state/dungeon_table.h"
#include "state/etc_table.h"
#include "state/item_table.h"
#include "state/player_data.h"
#include "tests/support/test_server.h"

namespace shoptest {

constexpr float kFrame = 0.025f;

// A card of the product; `price` is both its tier's store price and its sales price unless set later.
ShopCard MakeCard(ShopProductId product, ShopCardType type = ShopCardType::Package,
                  PurchaseLimit limit = PurchaseLimit::Anytime);

class ShopTest : public ::testing::Test {
  protected:
    // Against the scripted client, or with `localServer` against the local server on a free port.
    explicit ShopTest(bool localServer = false);
    ~ShopTest() override;

    // Builds the shop from the cards given (the table's rows are replaced).
    void Build(std::vector<ShopCard> rows);
    void RunFrames(int count);
    // Buys the product through the store and its confirm step, then lets the mails go out.
    void BuyFromStore(std::string_view productId);

    PlayerSaveData& record() { return player->saveData(); }
    std::string Text(const char* key) const;
    // The mails the scripted server received, in order.
    std::vector<MAIL> PushedMails() const;
    std::vector<const platform::FakeRequest*> RequestsTo(std::string_view path) const;
    bool NoticeShown() const { return notice->Group_Notice->activeSelf(); }

    engine::RecordingAudioBackend backend;
    platform::ManualCalendarClock calendar;
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    std::shared_ptr<platform::LocalInAppStore> store = std::make_shared<platform::LocalInAppStore>();
    std::shared_ptr<platform::LocalRewardedVideo> video = std::make_shared<platform::LocalRewardedVideo>(5.0);
    std::shared_ptr<platform::LoggingAttribution> attribution =
        std::make_shared<platform::LoggingAttribution>();
    std::shared_ptr<platform::LoggingOfferwall> offerwall = std::make_shared<platform::LoggingOfferwall>();
    // The local server of the tests that use one; it outlives the scene.
    std::unique_ptr<testsupport::TestServer> server;
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
    PlayerData* player = nullptr;
    ItemTable* items = nullptr;
    ETCTable* etc = nullptr;
    DungeonTable* dungeons = nullptr;
    LocalizationUpdateComponentText* textRefresher = nullptr;
    PlayerCombat* combat = nullptr;
    ServerTime* clock = nullptr;
    GameInitialize* init = nullptr;
    Notice* notice = nullptr;
    ReActUI* hud = nullptr;
    GetItemPopup* popup = nullptr;
    ServerLink* link = nullptr;
    ToastManger* toast = nullptr;
    ::ShopScene::Components shop{};
    std::vector<ShopCardReceiver*> cards;
};

}  // namespace shoptest
