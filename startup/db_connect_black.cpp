/*
 * Keeps one black image that takes the taps meant for what lies under it, and switches that
 * image's object while the component's root stays active. Calls are not counted: one Cover(false)
 * ends however many Cover(true) came before.
 */
#include "startup/db_connect_black.h"

#include "engine/ui/image.h"
#include "state/ui_builder.h"

DBConnectBlack* DBConnectBlack::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->scene()->CreateObject("DBConnectBlack", parent);
    auto* cover = root->AddComponent<DBConnectBlack>();
    engine::Image* layer = UiBuilder::Panel(root, "black", {{0, 0}, UiBuilder::kCanvasSize});
    layer->color = engine::Color::black();
    layer->SetRaycastTarget(true);
    cover->black = layer->gameObject();
    cover->black->SetActive(false);
    return cover;
}

void DBConnectBlack::Black_Show(bool show) {
    if (black != nullptr) black->SetActive(show);
}

void DBConnectBlack::Cover(bool show) {
    if (DBConnectBlack* cover = I()) cover->Black_Show(show);
}

// Tests the whole hierarchy, so a cover under a hidden parent counts as not showing.
bool DBConnectBlack::Covered() {
    const DBConnectBlack* cover = I();
    return cover != nullptr && cover->black->activeInHierarchy();
}
