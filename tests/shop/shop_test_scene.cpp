/*
 * Sets up the world that the shop tests run in and offers helpers to build the shop, step frames,
 * buy from the store and read back what was sent. The constructor puts the clock, settings,
 * preferences, tables, start-up objects and server link in place, with scripted replies for the
 * requests. Build then has to be called by the test with its rows, since the shop, the notice, the
 * popup and the cards do not exist before it. The destructor resets the global state that would
 * otherwise leak into the next test.
 */
#include "tests/shop/shop_test_scene.h"

#include "engine/player_prefs.h"
#include "platform/json.h"
#include "server/game_util_server.h"
#include "server/net_const.h"
#include "server/toast_manger.h"
#include "shell/draw_view_data.h"
#include "shell/localization.h"
#include "shell/sound.h"
#include "shell/sprite_loader.h"
#include "shop/shop_products.h"
#include "social/mailbox.h"
#include "tests/support/game_services.h"
#include "tests/support/test_folder.h"

namespace shoptest {

namespace {

// NetConst and the link both start from these values, so they agree unless the local server
// supplies its own to the link.
LinkSettings Settings() {
    LinkSettings settings;
    settings.allowedkey = "SHOPTESTKEY";
    settings.procedure_script = "shopTestProcedure01";
    settings.aes_key = "shoptest2026abcd";
    settings.server_type = ServerType::Test;
    settings.server_url_test = "http://fake.invalid/";
    settings.server_url_live = "http://fake-live.invalid/";
    return settings;
}

}  // namespace

// The names derive from the product's number, so cards of different products stay distinct: number
// 8 gives card_8, SC_8, [SC_8]_card_8 and Card_8. Fields not set here keep the defaults of
// ShopCard.
ShopCard MakeCard(ShopProductId product, ShopCardType type, PurchaseLimit limit) {
    ShopCard card;
    card.productID = product;
    card.type = type;
    card.type_purchase = limit;
    card.objectName = "card_" + std::to_string(static_cast<int>(product));
    card.TableID = "SC_" + std::to_string(static_cast<int>(product));
    card.name = "[" + card.TableID + "]_" + card.objectName;
    card.LocalizationTextKey = "UI_DEFAULT_084";
    card.spt_Index = "Card_" + std::to_string(static_cast<int>(product));
    card.isDisplay = true;
    // This is the package form, three text keys with null for an empty line. Dia and Soul cards
    // expect a number here, so tests that read their contents set their own value.
    card.etcValue = "UI_ETC_058,UI_ETC_058,null";
    return card;
}

ShopTest::ShopTest(bool localServer)
    : calendar(platform::DateTime::FromCivil(2026, 12, 30, 9, 0, 0).Value(), 0) {
    // This global keeps a pointer to a member of the fixture, so the destructor has to clear it
    // before the member is gone.
    GameUtil::SetCalendarClock(&calendar);
    NetConst::settings = Settings();
    Localization::Reset();
    scene.MakeCurrent();
    engine::PlayerPrefs::Open(testsupport::TestArea("shop"));
    // Removes preferences left by an earlier run, so each test starts from an empty store.
    engine::PlayerPrefs::DeleteAll();

    testsupport::GameServices services = testsupport::GameServices::Add(scene);
    services.LoadSmallTables();
    player = services.player;
    // The record keeps the language chosen.
    Localization::SetLanguage("EN");
    items = services.items;
    etc = services.etc;
    dungeons = services.dungeons;
    textRefresher = services.texts;
    combat = scene.CreateObject("PlayerCombat")->AddComponent<PlayerCombat>();
    combat->SetEnabled(false);

    canvas = scene.CreateObject("Canvas");
    clock = ServerTime::Create(canvas);
    // The text is year, month, day, hour, minute and second in two digits each: 30 December 2026,
    // 09:00:00, the same moment as the calendar clock, so both clocks agree on the day.
    EXPECT_TRUE(clock->SetServerTime("261230090000").Ok());
    init = GameInitialize::Create(canvas);
    init->FirstLoginScreen->SetActive(false);
    init->loginType = "Google";
    init->projectVersion = "0.1.44";
    DBConnectBlack::Create(canvas);
    hud = ReActUI::Create(canvas);
    SpriteLoader::Create(canvas);
    Sound::Create(canvas);
    // The title hides the menu windows when it shows.
    DrawView_Data::Create(canvas);
    player->DefaultUserDataLoad(false);
    player->SetUserIds("player-1", "aes-player-1");

    // The link talks to the scripted client by default. With localServer it takes the settings of
    // the running server instead and drops the fake client, so its requests do not appear in http.
    ServerLink::Options options{.settings = Settings(), .client = http};
    if (localServer) {
        server = std::make_unique<testsupport::TestServer>(
            testsupport::TestServer::Options{.settings = Settings()});
        options.settings = server->Settings();
        options.client = nullptr;
    }
    link = ServerLink::Create(services.object, std::move(options));
    toast = services.object->AddComponent<ToastManger>();
    // Both links read init when they are called, so a test may change the version or login type
    // after construction.
    toast->links.projectVersion = [this] { return init->projectVersion; };
    toast->links.loginType = [this] { return init->loginType; };
    const auto opened = link->Open();
    EXPECT_TRUE(opened.Ok()) << opened.Error();
    // Every request is answered (an empty 200) unless a test scripts otherwise.
    http->On({});
    // These replies have to win over the catch-all above: an empty mail list, and pushes and saves
    // that are reported as done.
    http->On({.field = "FTYPE", .value = "GetMailList"}).Reply("empty");
    http->On({.field = "FTYPE", .value = "MailPush"}).Reply("mail_push_complete");
    http->On({.field = "FTYPE", .value = "SAVE"}).Reply("NewUserDataSave");
}

ShopTest::~ShopTest() {
    GameUtil::SetCalendarClock(nullptr);
    Localization::Reset();
    engine::PlayerPrefs::DeleteAll();
}

// Meant to be called once per test, because cards is appended to and not cleared. The mailbox
// comes before the shop, and the cards are made only after the rows have been replaced.
void ShopTest::Build(std::vector<ShopCard> rows) {
    items->shopcards = std::move(rows);
    Mailbox::Create(canvas);
    shop = ::ShopScene::Build(canvas, {.store = store,
                                       .video = video,
                                       .attribution = attribution,
                                       .offerwall = offerwall,
                                       .ads = {.gameId = "game-1", .testMode = true}});
    shop.ads->Init();  // the start-up's set-up of the service
    // The cards of the shown rows, as the main screen build makes them at the entry.
    init->BuildShopCards(*items);
    // The indices follow the cards made, not the rows given: with two hidden rows before a shown
    // one, the shown one is cards[0].
    for (engine::GameObject* card : items->InstantPrefabs)
        cards.push_back(card->GetComponent<ShopCardReceiver>());
    // Made last so it takes the taps above the shop, as in the game.
    notice = Notice::Create(canvas);
    popup = GetItemPopup::Create(canvas);
}

void ShopTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(kFrame);
}

// Needs Build first, because shop.iap is empty until then. The three frames amount to 0.075 s.
void ShopTest::BuyFromStore(std::string_view productId) {
    shop.iap->BuyProduct(productId);
    store->Confirm();
    RunFrames(3);
}

std::string ShopTest::Text(const char* key) const {
    return Localization::GetText(key);
}

// Compares only the end of the address, so the server's base address does not matter. The pointers
// lead into the client's own request log, so use them before more requests are made.
std::vector<const platform::FakeRequest*> ShopTest::RequestsTo(std::string_view path) const {
    std::vector<const platform::FakeRequest*> found;
    for (const platform::FakeRequest& request : http->Requests()) {
        if (request.url.ends_with(path)) found.push_back(&request);
    }
    return found;
}

// Requests of other types, or with no FTYPE at all, are passed over; a push whose mail cannot be
// read fails the test instead of being dropped quietly.
std::vector<MAIL> ShopTest::PushedMails() const {
    std::vector<MAIL> mails;
    for (const platform::FakeRequest& request : http->Requests()) {
        const std::string* type = request.Field("FTYPE");
        if (type == nullptr || *type != "MailPush") continue;
        const auto json = platform::ParseJson(*request.Field("mail"));
        EXPECT_TRUE(json.Ok());
        const auto mail = MAIL::FromJson(json.Value());
        EXPECT_TRUE(mail.Ok());
        mails.push_back(mail.Value());
    }
    return mails;
}

}  // namespace shoptest
