#pragma once
// The text of a number rounded to a whole one, halves away from zero ("137", "-3"), for the gauge
// and buff texts; any float, however large, gives digits.

#include <string>

class WholeNumberText {
  public:
    static std::string Of(float x);
};
