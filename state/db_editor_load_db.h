#pragma once
// The developer table viewer, a scene of its own: downloads the eight tables from the server's table
// parser into the table holders as the game loads them, lists the rows of a kind per tab (a page of
// rows at a time), shows one row in a detail view (picture, name, kind, size), and the size of the
// table data.
//   auto viewer = DBEditor_LoadDB::Create(canvas, services);  // on a canvas with the holders' scene
//   viewer.Value()->LoadDB();                                 // what its load button does

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/sequence.h"
#include "engine/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/http_client.h"
#include "platform/result.h"
#include "state/base_scriptable.h"
#include "state/table_enums.h"

class DBObjectData;

class DBEditor_LoadDB : public engine::Component, public engine::Singleton<DBEditor_LoadDB> {
  public:
    static constexpr std::string_view kNotLoadedText = "DB 정보를 불러와야 합니다";
    static constexpr std::string_view kServerDeadText = "서버 사망 XD\n 재가동이 필요합니다";
    static constexpr float kRowHeight = 55;
    static constexpr float kListWidth = 500;
    static constexpr size_t kRowsPerPage = 5;

    // What the viewer needs from the folders above; every one must be given.
    struct Services {
        // Posts a form to a server path (the server's address goes in front).
        std::function<std::shared_ptr<platform::HttpCall>(std::string_view path, const platform::Form& form)>
            post;
        // The access word every request carries.
        std::string allowedKey;
        // Shows the registry's sprite of that name in the image at its native size (the registry's
        // placeholder for a name it does not hold).
        std::function<void(engine::Image* image, std::string_view sprite)> showSprite;
        // The name of a store product.
        std::function<std::string(ShopProductId)> productName;
    };

    // Makes the viewer's objects under `parent` (the canvas) and the table holders beside them.
    static platform::Result<DBEditor_LoadDB*> Create(engine::GameObject* parent, Services services);

    // The load button: asks for the data size and the tables side by side; the tables are asked for
    // once the size has come.
    void LoadDB();
    // Lists the rows of tab k (the tabs of typeList, in order); any other k lists none.
    void ShowTab(int k);
    // Shows a row in the detail view; a row of a kind the view has no form for clears it.
    void ShowData(const BaseScriptable* data);
    // Moves the list by whole pages (negative: back).
    void TurnPage(int pages);
    // True while a request of the viewer waits for its reply.
    bool isLoading() const { return awaiting_ > 0; }

    // True until a size request has succeeded.
    bool isDBdead = true;
    // The tab names: the eight of the equipment kinds, enemies, bosses and achievements, then one for
    // each table those do not show.
    static constexpr std::array<std::string_view, 12> typeList = {
        "normal", "relic", "legend", "cloth", "pet", "enemy", "boss", "etc", "buff", "dungeon", "shop", "attend"};
    engine::Button* Btn_LoadDB = nullptr;
    std::vector<engine::Button*> SelectLayoutList;
    engine::GameObject* Group_DBobject = nullptr;
    engine::RectTransform* rt_Group_DBobject = nullptr;
    std::vector<DBObjectData*> DBObjectDataList;
    engine::GameObject* isNotLoadDB = nullptr;
    engine::Text* NoticeText = nullptr;
    engine::Text* PacketSizeText = nullptr;
    engine::Image* DBO_ObjectSpt = nullptr;
    engine::Text* DBO_ObjectName = nullptr;
    engine::Text* DBO_ObjectType = nullptr;
    engine::Text* DBO_ObjectPlaySize = nullptr;
    engine::Text* PageText = nullptr;

    int shownTab() const { return shownTab_; }
    size_t firstShownRow() const { return firstRow_; }

  protected:
    void Start() override;

  private:
    engine::Sequence SizeRoutine();
    engine::Sequence TableRoutine();
    platform::Form RequestForm() const;
    // Posts one of the two requests with their form and waits for the answer.
    engine::Sequence Ask(std::string_view path, platform::HttpReply& reply);
    // Loads the parsed reply into the holders; false (with the reason in the notice) on a failure.
    bool LoadTables(std::string_view reply);
    std::vector<const BaseScriptable*> RowsOfTab(int k) const;
    void ClearRows();
    void ClearDetail();
    // Shows the rows of the page that starts at `first`, hides the others.
    void ShowPage(size_t first);

    Services services_;
    int awaiting_ = 0;  // requests posted and not answered yet
    int shownTab_ = -1;
    size_t firstRow_ = 0;
};
