#include "tools/csv_to_xml/csv_to_xml.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_folder.h"
#include "tests/tools/text_table_reader.h"
#include "tools/csv_to_xml/sheet_error.h"

namespace {

using tools_testing::ReadTextTableText;
using tools_testing::TextTable;

// Order of the language elements inside an entry. It also gives the index into Expected::texts:
// position 2 is JP in both, so the two lists must change together.
const std::vector<std::string> kWrittenOrder = {"KR", "EN", "JP", "CHT", "CHS"};

struct Expected {
    std::string key;
    std::vector<std::string> texts;  // KR, EN, JP, CHT, CHS
};

// The name becomes part of the gtest name, so it may hold only letters, digits and underscores and
// must be unique in its table.
struct ConversionCase {
    const char* name;
    std::string sheet;
    std::vector<Expected> entries;
};

// The byte order mark is a literal of its own because A is a hex digit: written together, "\xBFA"
// would be read as one escape. In the quoted case "a\r\nb" is expected back as "a\nb", since the
// reader turns line breaks inside quotes into "\n".
const std::vector<ConversionCase> kConversions = {
    {"ColumnsLandInTheirLanguages",
     "UI_ETC_054,다이아 [N]개,[N] Diamonds,ダイヤ [N]個,鑽石 [N] 顆,钻石 [N] 颗\n",
     {{"UI_ETC_054", {"다이아 [N]개", "[N] Diamonds", "ダイヤ [N]個", "鑽石 [N] 顆", "钻石 [N] 颗"}}}},
    {"MarkupCharactersSurviveAsText",
     "K,a & b,<color=cyan>{0}</color>,x > y,&amp;,</TextKey>\n",
     {{"K", {"a & b", "<color=cyan>{0}</color>", "x > y", "&amp;", "</TextKey>"}}}},
    {"QuotedFieldsKeepCommasQuotesAndLineBreaks",
     "K,\"one, two\",\"say \"\"hi\"\"\",\"first\nsecond\",\"a\r\nb\",\"\"\n",
     {{"K", {"one, two", "say \"hi\"", "first\nsecond", "a\nb", ""}}}},
    {"QuotedKeyWithQuoteAndAmpersand", "\"K\"\"&<1>\",a,b,c,d,e\n", {{"K\"&<1>", {"a", "b", "c", "d", "e"}}}},
    {"RowsInOrderAcrossLineEndingsBlankLinesAndByteOrderMark",
     "\xEF\xBB\xBF"
     "A,1,2,3,4,5\r\n\r\nB,6,7,8,9,10\n\nC,a,b,c,d,e",
     {{"A", {"1", "2", "3", "4", "5"}}, {"B", {"6", "7", "8", "9", "10"}}, {"C", {"a", "b", "c", "d", "e"}}}},
    {"FieldsAfterTheSixthAreIgnored",
     "K,a,b,c,d,e,extra,\"more, still\"\n",
     {{"K", {"a", "b", "c", "d", "e"}}}},
    {"EmptyTextsStayEmptyForTheLoaderToReport", "K,,,,,\n", {{"K", {"", "", "", "", ""}}}},
    {"BlanksAndLiteralBackslashNAreKept",
     "K, lead,trail ,a\\nb,a\tb,x\n",
     {{"K", {" lead", "trail ", "a\\nb", "a\tb", "x"}}}},
    {"EmptySheetGivesAnEmptyTable", "", {}},
};

// gtest finds this overload by argument lookup and prints the case name; otherwise a failure would
// show the struct as raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

class CsvToXmlConversion : public testing::TestWithParam<ConversionCase> {};

// Escaping is tested by a round trip: a sheet text of &amp; must come back as those five
// characters, so the document has to carry it as &amp;amp;.
TEST_P(CsvToXmlConversion, WritesWellFormedEntriesWithTheSheetTexts) {
    const ConversionCase& c = GetParam();
    const TextTable table = ReadTextTableText(CSVtoXML::ToDocument(c.sheet));
    // A failed parse leaves the table without entries, so the checks below would only add noise to
    // the parse error.
    ASSERT_TRUE(table.wellFormed) << table.parseError;
    EXPECT_EQ(table.rootName, "LocalizationText");
    EXPECT_TRUE(table.otherNodes.empty());
    // Has to stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(table.entries.size(), c.entries.size());
    for (size_t i = 0; i < c.entries.size(); ++i) {
        const auto& entry = table.entries[i];
        EXPECT_EQ(entry.key, c.entries[i].key);
        EXPECT_EQ(entry.languageOrder, kWrittenOrder);
        for (size_t l = 0; l < kWrittenOrder.size(); ++l) {
            // at() throws when a language is absent, and gtest reports the exception as a failure
            // of this case.
            EXPECT_EQ(entry.texts.at(kWrittenOrder[l]), c.entries[i].texts[l])
                << entry.key << " " << kWrittenOrder[l];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, CsvToXmlConversion, testing::ValuesIn(kConversions),
                         [](const auto& param) { return std::string(param.param.name); });

// In row B the fourth field is four quotes in the sheet: an outer pair around one doubled quote,
// so the text is a single quote character. Element text escapes the angle brackets and the
// ampersand but leaves both kinds of quote alone.
TEST(CsvToXmlDocument, HasTheDeclarationRootContainerAndOneLinePerEntry) {
    EXPECT_EQ(CSVtoXML::ToDocument("A,가,a,あ,甲,甲\nB,<b>,&,\"\"\"\",',x\n"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<LocalizationText>\n"
              "<TextKeys>\n"
              "<TextKey name=\"A\"><KR>가</KR><EN>a</EN><JP>あ</JP><CHT>甲</CHT><CHS>甲</CHS></TextKey>\n"
              "<TextKey name=\"B\"><KR>&lt;b&gt;</KR><EN>&amp;</EN><JP>\"</JP><CHT>'</CHT><CHS>x</CHS>"
              "</TextKey>\n"
              "</TextKeys>\n"
              "</LocalizationText>\n");
}

struct RejectionCase {
    const char* name;
    std::string sheet;
    // Line the error must name, counted from 1.
    int line;
    std::string message;  // part of the error text
};

const std::vector<RejectionCase> kRejections = {
    {"FewerThanSixFields", "K,a,b,c,d\n", 1, "found 5"},
    {"ShortRowAfterGoodOnes", "A,1,2,3,4,5\nB,1,2\n", 2, "found 3"},
    {"LineCountFollowsLineBreaksInQuotes", "A,\"x\ny\nz\",b,c,d,e\nB,1\n", 4, "found 2"},
    {"EmptyKey", ",a,b,c,d,e\n", 1, "key is empty"},
    {"RepeatedKey", "A,1,2,3,4,5\nB,1,2,3,4,5\nA,1,2,3,4,5\n", 3, "already on line 1"},
    {"QuoteNeverClosed", "A,b,c,d,e,\"open\nB,1,2,3,4,5\n", 1, "never closed"},
    {"TextAfterClosingQuote", "A,\"ab\"c,c,d,e,f\n", 1, "after the closing quote"},
    {"QuoteInsideUnquotedField", "A,say \"hi\",c,d,e,f\n", 1, "quote inside an unquoted field"},
    {"BrokenUtf8", "A,\xC3\x28,c,d,e,f\n", 1, "KR: not valid UTF-8"},
    {"OverlongUtf8", "A,b,\xC0\xAF,d,e,f\n", 1, "EN: not valid UTF-8"},
    {"SurrogateInUtf8", "A,b,c,\xED\xA0\x80,e,f\n", 1, "JP: not valid UTF-8"},
    {"Utf8CutShort", "A,b,c,d,e,\xE6\x97\n", 1, "CHS: not valid UTF-8"},
    {"NoncharacterInText", "A,b,c,d,x\xEF\xBF\xBF,f\n", 1, "CHT: U+FFFE and U+FFFF"},
    {"ControlCharacterInText", "A,b,c,d,a\x01z,f\n", 1, "CHT: a control character"},
    {"LineBreakInKey", "\"A\nB\",b,c,d,e,f\n", 1, "key: a control character"},
};

void PrintTo(const RejectionCase& c, std::ostream* out) {
    *out << c.name;
}

class CsvToXmlRejection : public testing::TestWithParam<RejectionCase> {};

TEST_P(CsvToXmlRejection, StopsWithTheLineAndReason) {
    const RejectionCase& c = GetParam();
    try {
        CSVtoXML::ToDocument(c.sheet);
        // Reached only when the sheet was accepted. An exception of another type passes the
        // handler below and fails the test as well.
        FAIL() << "accepted";
    } catch (const SheetError& error) {
        EXPECT_EQ(error.Line(), c.line);
        // Looks for a part of the message, so the wording around it is free to change.
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, CsvToXmlRejection, testing::ValuesIn(kRejections),
                         [](const auto& param) { return std::string(param.param.name); });

// A fresh folder per test under the build's test area.
class CsvToXmlFiles : public testing::Test {
  protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = folder_ / name;
        // Binary mode keeps the line endings as given. The stream is a temporary, so the file is
        // flushed and closed before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testsupport::TestFolder folder_;
};

// The output exists beforehand, so this covers replacing a file rather than creating one. The
// check for the ".tmp" name shows that the temporary file was renamed and not copied.
TEST_F(CsvToXmlFiles, ReplacesTheOutputAndCountsTheEntries) {
    const auto sheet = Write("sheet.csv", "A,1,2,3,4,5\nB,1,2,3,4,5\n");
    const auto output = Write("table.xml", "old table");
    EXPECT_EQ(CSVtoXML::ReWriteSCVtoLocalizationFile(sheet, output), 2);
    EXPECT_EQ(Read(output), CSVtoXML::ToDocument("A,1,2,3,4,5\nB,1,2,3,4,5\n"));
    EXPECT_FALSE(std::filesystem::exists(output.string() + ".tmp"));
}

// The first two calls fail while the sheet is read or checked, before the output is touched. The
// last has a good sheet but a target folder that does not exist, so it fails on opening the
// temporary file.
TEST_F(CsvToXmlFiles, FailuresLeaveTheOutputAsItWas) {
    const auto output = Write("table.xml", "old table");
    const auto badSheet = Write("bad.csv", "A,1,2,3,4,5\nB,1\n");
    EXPECT_THROW(CSVtoXML::ReWriteSCVtoLocalizationFile(badSheet, output), SheetError);
    EXPECT_THROW(CSVtoXML::ReWriteSCVtoLocalizationFile(folder_ / "missing.csv", output), std::runtime_error);
    EXPECT_EQ(Read(output), "old table");
    const auto goodSheet = Write("good.csv", "A,1,2,3,4,5\n");
    EXPECT_THROW(CSVtoXML::ReWriteSCVtoLocalizationFile(goodSheet, folder_ / "no-such-folder" / "table.xml"),
                 std::runtime_error);
}

TEST_F(CsvToXmlFiles, CommandLineReportsThroughItsExitCode) {
    const auto good = Write("good.csv", "A,1,2,3,4,5\n");
    const auto bad = Write("bad.csv", "A,1,2,3,4,5\nB,1\n");
    const auto output = folder_ / "table.xml";
    const auto errors = folder_ / "errors.txt";
    struct Run {
        std::string arguments;
        int exitCode;
        std::string error;  // part of what the tool prints to stderr
    };
    const std::vector<Run> runs = {
        {"", 2, "usage:"},
        {good.string(), 2, "usage:"},
        {bad.string() + " " + output.string(), 1, bad.string() + ":2: expected 6 fields"},
        {(folder_ / "missing.csv").string() + " " + output.string(), 1, "cannot read"},
        {good.string() + " " + output.string(), 0, ""},
    };
    for (const Run& run : runs) {
        // The shell truncates the error file on each run, so reading it back shows the messages of
        // that run alone.
        const std::string command =
            std::string(IDLETHROW_CSV_TO_XML_EXE) + " " + run.arguments + " >/dev/null 2>" + errors.string();
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code. WEXITSTATUS has a meaning only
        // after a normal exit, so a run ended by a signal stops the test here.
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), run.exitCode) << command;
        EXPECT_NE(Read(errors).find(run.error), std::string::npos) << command << "\n" << Read(errors);
    }
    EXPECT_EQ(Read(output), CSVtoXML::ToDocument("A,1,2,3,4,5\n"));
}

}  // namespace
