#pragma once
// Fills the numbered places "{0}", "{1}", ... of a format text (often a localised one) and writes the
// few number forms the growth panels show.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class TextFormat {
  public:
    // Every "{i}" becomes argument i; a place without an argument stays as it is.
    static std::string Fill(std::string_view format, std::initializer_list<std::string_view> args);
    // "0.#": at most one decimal, none when it is zero ("12.5", "7").
    static std::string OneDecimalAtMost(float value);
    // "0.0": exactly one decimal.
    static std::string OneDecimal(float value);
    // The shortest plain decimal that reads back as the same float ("150", "0.1", "2.25").
    static std::string Shortest(float value);
};
