#pragma once
// A scene for targets whose parser lives in a component, with the log silenced: a fuzzer feeds
// millions of bad inputs, and each logs its error.

#include "engine/log.h"
#include "engine/scene.h"

struct QuietScene {
    QuietScene() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        scene.MakeCurrent();
        canvas = scene.CreateObject("Canvas");
    }
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
};
