#pragma once
// The scene's holder of the equipment, potion and shop card rows (ItemTable::Instance()->buffs).

#include "engine/component.h"
#include "engine/singleton.h"
#include "state/item_table_rows.h"

class ItemTable : public engine::Component, public engine::Singleton<ItemTable>, public ItemTableRows {};
