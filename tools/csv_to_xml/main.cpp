// idlethrow-csv-to-xml SHEET.csv OUTPUT.xml: writes the game's text table from the translators' sheet.

#include <cstdio>
#include <exception>

#include "tools/csv_to_xml/csv_to_xml.h"
#include "tools/csv_to_xml/sheet_error.h"

namespace {

constexpr int kExitFailure = 1;
// Kept apart from kExitFailure so that a calling script can tell a wrong command line from a
// failed conversion.
constexpr int kExitUsage = 2;
constexpr const char* kToolName = "idlethrow-csv-to-xml";

}  // namespace

int main(int argc, char** argv) {
    // argc also counts the program name, so two arguments give 3.
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: %s SHEET.csv OUTPUT.xml\n"
                     "  SHEET.csv: one row per text key: key,KR,EN,JP,CHT,CHS\n",
                     kToolName);
        return kExitUsage;
    }
    const char* sheet = argv[1];
    const char* output = argv[2];
    try {
        const int entries = CSVtoXML::ReWriteSCVtoLocalizationFile(sheet, output);
        std::printf("%s: %d entries written to %s\n", kToolName, entries, output);
    } catch (const SheetError& error) {
        // SheetError derives from std::runtime_error, so its handler must stay ahead of the
        // std::exception one, or the line number would be lost. A fault on row 12 of a.csv prints
        // as "a.csv:12: ...".
        std::fprintf(stderr, "%s:%d: %s\n", sheet, error.Line(), error.what());
        return kExitFailure;
    } catch (const std::exception& error) {
        // Errors that land here carry no sheet line, so the tool name leads the message instead.
        std::fprintf(stderr, "%s: %s\n", kToolName, error.what());
        return kExitFailure;
    }
    return 0;
}
