#pragma once
// The codex panel's text telling how an unowned equipment row is obtained, by its table type.

#include <string>

#include "state/equip.h"

class HowToGetText {
  public:
    static std::string For(const Equip& row);
};
