#pragma once
// One row of the table viewer's list: the table row it stands for and its label; a tap shows the
// row in the viewer's detail view.

#include "engine/component.h"
#include "engine/ui/text.h"
#include "state/base_scriptable.h"

class DBObjectData : public engine::Component {
  public:
    // Shows `data` in the viewer's detail view.
    void OpenData();

    const BaseScriptable* data = nullptr;
    engine::Text* Object_Name = nullptr;
};
