#pragma once
// The authoring tool: turns the translators' sheet (one row per text key: key, KR, EN, JP, CHT, CHS)
// into the "LocalizationText" document the game loads, escaped so that it is always well-formed XML.

#include <filesystem>
#include <string>
#include <string_view>

class CSVtoXML {
  public:
    // The whole document for the sheet text. Throws SheetError for a row with fewer than six
    // fields, an empty or repeated key, or text that XML cannot carry (bad UTF-8, control bytes).
    static std::string ToDocument(std::string_view sheet);

    // Converts the sheet file and replaces the output file with the document; returns the number
    // of entries written. On any error (SheetError, or std::runtime_error for a file that cannot be
    // read or written) the output file is left as it was.
    static int ReWriteSCVtoLocalizationFile(const std::filesystem::path& sheetFile,
                                            const std::filesystem::path& outputFile);
};
