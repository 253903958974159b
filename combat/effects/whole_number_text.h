#pragma once
// The text of a number rounded to a whole one, halves away from zero ("137", "-3"), for the gauge
// and buff texts; any float, however large, gives digits.

#include <string>

class WholeNumberText {
  public:
    static std::string Of(float x);
    // The same at the end of `into`, which keeps its storage.
    static void Append(std::string& into, float x);
};
