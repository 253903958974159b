#pragma once
// What the game cannot run without, checked on a loaded and sorted dump: row numbers 0..n-1 in
// every numbered table (the player's per-row lists run parallel to the rows), the equipment rows
// and potions the game reaches by position, at least one stage monster, stage boss and achievement,
// and row values the game would otherwise misuse. Content the game copes without (few dungeons, any
// number of achievements or attendance days, products with no card) is not demanded.

#include "platform/result.h"
#include "state/table_targets.h"

class TableDumpCheck {
  public:
    // The first fault found, naming the table, the row and the field.
    static platform::Status Check(const TableTargets& tables);
};
