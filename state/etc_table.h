#pragma once
// The scene's holder of the achievement rows (ETCTable::Instance()->list).

#include "engine/component.h"
#include "engine/singleton.h"
#include "state/etc_table_rows.h"

class ETCTable : public engine::Component, public engine::Singleton<ETCTable>, public ETCTableRows {};
