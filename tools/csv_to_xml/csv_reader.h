#pragma once
// Splits comma-separated text into rows of fields. A quoted field may hold commas, line breaks and
// doubled quotes; malformed quoting throws SheetError with the line where it went wrong.

#include <string>
#include <string_view>
#include <vector>

class CsvReader {
  public:
    struct Row {
        int line = 0;  // line where the row starts, counted from 1
        std::vector<std::string> fields;
    };

    // Every row of the text in order. Blank lines give no row; a UTF-8 byte order mark is skipped;
    // line breaks inside quoted fields come back as "\n" whatever the file used.
    static std::vector<Row> ReadAll(std::string_view text);
};
