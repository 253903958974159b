#pragma once
// The labels and button of one row of the stat upgrade panel.

#include "engine/ui/button.h"
#include "engine/ui/text.h"

struct EnhanceGroup {
    engine::Button* pivot = nullptr;
    engine::Text* Text_Level = nullptr;
    engine::Text* Text_Value = nullptr;
    engine::Text* Text_Diff = nullptr;
    engine::Text* Text_Price = nullptr;
};
