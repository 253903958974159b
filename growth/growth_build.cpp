/*
 * Has the growth panels built, then connects them to what lies outside: the clock, the analytics
 * call, the costume change. The codex's tab lists and a card maker go into the ItemTable, so code
 * that walks the equipment rows can add cards without knowing the codex. Build returns the panel
 * pointers and a callback that sets the detail view once cards exist.
 */
#include "growth/growth_build.h"

#include "combat/player_skel_contorl.h"
#include "growth/get_item_popup.h"
#include "growth/growth_scene.h"
#include "growth/item_receiver.h"
#include "growth/rebirth_system.h"
#include "growth/select_item.h"
#include "server/server_time.h"
#include "state/item_table.h"

namespace {

platform::DateTime ServerNow() {
    return ServerTime::Required().ServerTime_Offest;
}

}  // namespace

GrowthBuild::Made GrowthBuild::Build(const UiLayers& layers, PlayerSkelContorl& heroine,
                                     std::function<void(const std::string&)> logEvent) {
    const GrowthScene::Components growth = GrowthScene::Build(layers.windows, layers.popups, layers.hud);
    // Holds the heroine by reference, so she must outlive the codex's use of this link.
    growth.codex->links.wearCostume = [&heroine](const std::string& skin) {
        heroine.ApplyNewAttachment(skin);
    };
    growth.codex->links.serverNow = &ServerNow;
    growth.rebirth->links.serverNow = &ServerNow;
    growth.rebirth->links.logEvent = std::move(logEvent);
    SelectItem* codex = growth.codex;
    // The main screen build makes one codex card per equipment row into the row kind's tab.
    ItemTable& items = ItemTable::Required();
    items.IndexList_Normal = codex->TabSlots(0);
    items.IndexList_Legend = codex->TabSlots(1);
    items.IndexList_Relic = codex->TabSlots(2);
    items.IndexList_Pet = codex->TabSlots(3);
    items.IndexList_Cloth = codex->TabSlots(4);
    items.template_ItemReceiver = [codex](engine::GameObject* /*tab*/, const std::shared_ptr<Equip>& row) {
        return codex->MakeReceiver(row)->gameObject();
    };
    const auto initCodexDetail = [codex] {
        // The detail view reads the panel's parts, so the panel shows while it is set.
        codex->pivot_Group_Index->SetActive(true);
        // The list is read when the callback runs, so cards made after Build count; with none the
        // detail stays unset.
        if (!codex->ReceiverList.empty()) codex->Init(codex->ReceiverList.front()->myData);
        codex->pivot_Group_Index->SetActive(false);
    };
    return {growth.codex, growth.rebirth, growth.popup, initCodexDetail};
}
