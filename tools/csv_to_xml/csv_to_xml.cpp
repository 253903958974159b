/*
 * Turns a translation sheet into an XML text table. BuildDocument lets CsvReader split the whole
 * sheet, then checks and appends row by row; the first bad row throws and no document comes out.
 * CheckRow must come before AppendEntry, which indexes the fields without a check and escapes
 * markup characters only. The file version finishes the document in memory before ReplaceFile
 * touches the disk, so a bad sheet leaves the existing output as it was.
 */
#include "tools/csv_to_xml/csv_to_xml.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "tools/csv_to_xml/csv_reader.h"
#include "tools/csv_to_xml/sheet_error.h"

namespace {

// Sheet columns after the key, in sheet order; the entries list the languages in the same order.
constexpr std::array<std::string_view, 5> kLanguages = {"KR", "EN", "JP", "CHT", "CHS"};
// The key and five languages, so 6.
constexpr size_t kSheetColumns = 1 + kLanguages.size();

constexpr std::string_view kDocumentHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LocalizationText>\n<TextKeys>\n";
constexpr std::string_view kDocumentTail = "</TextKeys>\n</LocalizationText>\n";

// Length of the UTF-8 sequence that starts at text[pos], or 0 when it is not a valid one
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
size_t Utf8SequenceLength(std::string_view text, size_t pos) {
    // char may be signed; without the cast a byte such as 0xC3 would be negative and pass for
    // ASCII.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // Range of the second byte, narrowed below for some lead bytes; later bytes use the full 0x80
    // to 0xBF. For ED A0 80 the lead lowers high to 0x9F, A0 lies above it, and the result is 0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Starts at C2 because C0 and C1 could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    // Keeps the loop inside the text: E6 97 at the very end announces three bytes but has two, so
    // it is refused here.
    if (pos + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// U+FFFE and U+FFFF are valid UTF-8 but not characters of an XML document.
bool IsNoncharacter(std::string_view sequence) {
    return sequence == "\xEF\xBF\xBE" || sequence == "\xEF\xBF\xBF";
}

// Rejects what an XML 1.0 document cannot hold; a key may not even hold tabs or line breaks,
// which attribute values do not keep.
void CheckCarriable(int line, std::string_view column, std::string_view text, bool isKey) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = Utf8SequenceLength(text, pos);
        // A length of 0 must throw, or the loop would stay at the same position for ever.
        if (length == 0) throw SheetError(line, std::string(column) + ": not valid UTF-8 text");
        const auto c = static_cast<unsigned char>(text[pos]);
        // Tabs and "\n" are allowed in texts only. "\r" is refused in both, though CsvReader puts
        // none into a field: it ends a plain field and becomes "\n" in a quoted one.
        const bool control = c < 0x20 && (isKey || (c != '\t' && c != '\n'));
        if (control) throw SheetError(line, std::string(column) + ": a control character cannot be written");
        if (IsNoncharacter(text.substr(pos, length))) {
            throw SheetError(line, std::string(column) + ": U+FFFE and U+FFFF cannot be written");
        }
        pos += length;
    }
}

// Works byte by byte, since the bytes of a multi-byte UTF-8 character are all 0x80 or above and
// cannot match a markup character.
void AppendEscaped(std::string& out, std::string_view text, bool inAttribute) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                // Only the attribute value is enclosed in double quotes; in element text the
                // character is copied as it is.
                if (inAttribute) {
                    out += "&quot;";
                    break;
                }
                [[fallthrough]];
            default:
                out += c;
        }
    }
}

void AppendEntry(std::string& out, const CsvReader::Row& row) {
    out += "<TextKey name=\"";
    AppendEscaped(out, row.fields[0], true);
    out += "\">";
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        const std::string_view code = kLanguages[i];
        out.append("<").append(code).append(">");
        // Field 0 is the key, so language i sits in field 1 + i: JP has i = 2 and field 3. Fields
        // past the sixth are not written.
        AppendEscaped(out, row.fields[1 + i], false);
        out.append("</").append(code).append(">");
    }
    out += "</TextKey>\n";
}

// keyLines lives as long as one document and maps each accepted key to the line of its row, which
// lets a repeated key name the earlier one.
void CheckRow(const CsvReader::Row& row, std::unordered_map<std::string, int>& keyLines) {
    // Only too few fields are an error; additional columns, such as notes, pass.
    if (row.fields.size() < kSheetColumns) {
        throw SheetError(row.line, "expected " + std::to_string(kSheetColumns) +
                                       " fields (key, KR, EN, JP, CHT, CHS), found " +
                                       std::to_string(row.fields.size()));
    }
    const std::string& key = row.fields[0];
    if (key.empty()) throw SheetError(row.line, "the key is empty");
    CheckCarriable(row.line, "key", key, true);
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        CheckCarriable(row.line, kLanguages[i], row.fields[1 + i], false);
    }
    const auto [previous, added] = keyLines.emplace(key, row.line);
    if (!added) {
        throw SheetError(row.line,
                         "the key " + key + " is already on line " + std::to_string(previous->second));
    }
}

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode hands the bytes to CsvReader unchanged, which deals with the byte order mark and
    // line endings itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string() + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

// Writes beside the target and renames over it, so a failed write never leaves half a table.
void ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temporary = file;
    // Appends to the file name, so table.xml gives table.xml.tmp. Staying in the same folder keeps
    // the rename within one directory.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string() + ": " + std::strerror(errno));
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Buffered data may reach the disk only on closing, so the stream is closed before its
        // state is checked; a full disk could otherwise go unnoticed.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    // The error code overload does not throw, which leaves room to remove the temporary file
    // first.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary);
        throw std::runtime_error("cannot replace " + file.string() + ": " + error.message());
    }
}

struct Document {
    std::string text;
    int entries = 0;
};

Document BuildDocument(std::string_view sheet) {
    // Sets the text alone; entries keeps its default of 0.
    Document document{std::string(kDocumentHead)};
    std::unordered_map<std::string, int> keyLines;
    // ReadAll finishes before the first row is checked, so a quoting error far down the sheet is
    // reported ahead of a short row near the top.
    for (const CsvReader::Row& row : CsvReader::ReadAll(sheet)) {
        CheckRow(row, keyLines);
        AppendEntry(document.text, row);
        ++document.entries;
    }
    document.text += kDocumentTail;
    return document;
}

}  // namespace

std::string CSVtoXML::ToDocument(std::string_view sheet) {
    return BuildDocument(sheet).text;
}

// Returns the number of entries written. Throws SheetError for a bad sheet and std::runtime_error
// when a file cannot be read, written or replaced.
int CSVtoXML::ReWriteSCVtoLocalizationFile(const std::filesystem::path& sheetFile,
                                           const std::filesystem::path& outputFile) {
    const Document document = BuildDocument(ReadFile(sheetFile));
    ReplaceFile(outputFile, document.text);
    return document.entries;
}
