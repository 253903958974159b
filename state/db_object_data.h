#pragma once
// One row of the table viewer's list: the table row it stands for and its label; the viewer answers
// a tap by showing the row in its detail view.

#include "engine/component.h"
#include "engine/ui/text.h"
#include "state/base_scriptable.h"

class DBObjectData : public engine::Component {
  public:
    const BaseScriptable* data = nullptr;
    engine::Text* Object_Name = nullptr;
};
