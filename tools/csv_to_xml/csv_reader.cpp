/*
 * Scans the text once from left to right, with a position and a line counter that ReadAll owns. It
 * picks the quoted or the plain reader by a field's first character. Both return the position just
 * after the field, which is a separator, a line end or the end of the text, and ReadAll relies on
 * this to tell whether the row goes on.
 */
#include "tools/csv_to_xml/csv_reader.h"

#include "tools/csv_to_xml/sheet_error.h"

namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = ',';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Position after the line break at pos ("\r\n", "\n" or a lone "\r").
size_t SkipLineEnd(std::string_view text, size_t pos) {
    // "\r\n" is taken as one break, so callers raise the line counter once for it.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
    return pos + 1;
}

// Reads an unquoted field from pos up to the next separator or line end.
size_t ReadPlainField(std::string_view text, size_t pos, int line, std::string& field) {
    while (pos < text.size() && text[pos] != kSeparator && !IsLineEnd(text[pos])) {
        if (text[pos] == kQuote) {
            throw SheetError(line,
                             "a quote inside an unquoted field; quote the whole field and double "
                             "the quotes inside it");
        }
        field += text[pos++];
    }
    return pos;
}

// Reads a quoted field whose opening quote is at pos; line follows the line breaks inside it.
size_t ReadQuotedField(std::string_view text, size_t pos, int& line, std::string& field) {
    // An unclosed quote is noticed only at the end of the text, so the opening line is kept for
    // the message.
    const int startLine = line;
    ++pos;
    while (true) {
        if (pos >= text.size()) throw SheetError(startLine, "a quoted field is never closed");
        const char c = text[pos];
        if (c == kQuote) {
            // A doubled quote stands for one: "say ""hi""" yields say "hi", and the last quote,
            // with no partner, closes the field.
            if (pos + 1 < text.size() && text[pos + 1] == kQuote) {
                field += kQuote;
                pos += 2;
                continue;
            }
            ++pos;
            if (pos < text.size() && text[pos] != kSeparator && !IsLineEnd(text[pos])) {
                throw SheetError(line, "text after the closing quote of a field");
            }
            return pos;
        }
        if (IsLineEnd(c)) {
            field += '\n';
            pos = SkipLineEnd(text, pos);
            ++line;
            continue;
        }
        field += c;
        ++pos;
    }
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::ReadAll(std::string_view text) {
    std::vector<Row> rows;
    // Left in place, the mark would become part of the first key.
    size_t pos = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    int line = 1;
    while (pos < text.size()) {
        if (IsLineEnd(text[pos])) {
            pos = SkipLineEnd(text, pos);
            ++line;
            continue;
        }
        // The line is stored before the fields are read, because a quoted field may move the
        // counter on.
        Row row{line, {}};
        while (true) {
            std::string field;
            if (pos < text.size() && text[pos] == kQuote) {
                pos = ReadQuotedField(text, pos, line, field);
            } else {
                pos = ReadPlainField(text, pos, line, field);
            }
            row.fields.push_back(std::move(field));
            if (pos >= text.size() || text[pos] != kSeparator) break;
            // After a separator another field is read even at the end of the text, so "A," gives
            // two fields, the second empty.
            ++pos;
        }
        rows.push_back(std::move(row));
        if (pos < text.size()) {
            pos = SkipLineEnd(text, pos);
            ++line;
        }
    }
    return rows;
}
