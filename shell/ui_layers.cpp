/*
 * Creates the canvas's drawing layers as full-size children of the canvas and hands back pointers
 * to them.
 */
#include "shell/ui_layers.h"

#include "state/ui_builder.h"

namespace {

engine::GameObject* Layer(engine::GameObject* canvas, const char* name) {
    engine::GameObject* layer = canvas->scene()->CreateObject(name, canvas);
    layer->transform().SetSize(UiBuilder::kCanvasSize);
    return layer;
}

}  // namespace

UiLayers UiLayers::Create(engine::GameObject* canvas) {
    UiLayers layers;
    // Creation runs from bottom to top. Nothing here sets a depth, so a new layer must be created
    // at the point where it should stack.
    layers.field = Layer(canvas, "Layer_Field");
    layers.hud = Layer(canvas, "Layer_Hud");
    layers.windows = Layer(canvas, "Layer_Windows");
    layers.menu = Layer(canvas, "Layer_Menu");
    layers.popups = Layer(canvas, "Layer_Popups");
    layers.title = Layer(canvas, "Layer_Title");
    layers.overlays = Layer(canvas, "Layer_Overlays");
    layers.notices = Layer(canvas, "Layer_Notices");
    return layers;
}
