#pragma once
// A fault in the translators' sheet, with the line of the sheet where it was found.

#include <stdexcept>
#include <string>

class SheetError : public std::runtime_error {
  public:
    SheetError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}

    // Line of the sheet, counted from 1.
    int Line() const { return line_; }

  private:
    int line_;
};
