#include "localserver/table_dump.h"

#include "platform/json_string.h"
#include "localserver/utf8_text.h"

#include <rapidjson/filereadstream.h>
#include <rapidjson/reader.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace localserver {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

// Splits the dump into the texts of its tables in one pass of events, building no document: each
// table's array is written again without blanks, texts as the JSON library writes them and numbers
// as they stand. It stops at a dump that is not an object or a member that is not an array.
class TableSplitter : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TableSplitter> {
  public:
    explicit TableSplitter(std::map<std::string, std::string>& tables) : tables_(tables) {}

    // The table whose value was not an array, when that stopped the pass.
    const std::string& notArray() const { return notArray_; }

    bool Null() { return Scalar("null"); }
    bool Bool(bool value) { return Scalar(value ? "true" : "false"); }
    bool RawNumber(const char* text, rapidjson::SizeType size, bool) { return Scalar({text, size}); }
    bool String(const char* text, rapidjson::SizeType size, bool) {
        const std::string_view value(text, size);
        if (!IsUtf8(value) || !InTable()) return false;
        Separate();
        platform::AppendJsonString(out_, value);
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType size, bool) {
        const std::string_view name(text, size);
        if (!IsUtf8(name)) return false;
        if (depth_ == 1) {
            table_.assign(name);
            return true;
        }
        Separate();
        platform::AppendJsonString(out_, name);
        out_ += ':';
        return true;
    }
    bool StartObject() {
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        return Open('{');
    }
    bool EndObject(rapidjson::SizeType) { return Close('}'); }
    bool StartArray() {
        if (depth_ == 0) return false;
        return Open('[');
    }
    bool EndArray(rapidjson::SizeType) { return Close(']'); }

  private:
    // A value inside a table; a member of the dump itself must be an array.
    bool InTable() {
        if (depth_ == 1) notArray_ = table_;
        return depth_ > 1;
    }
    bool Scalar(std::string_view text) {
        if (!InTable()) return false;
        Separate();
        out_ += text;
        return true;
    }
    bool Open(char bracket) {
        if (depth_ == 1) {
            if (bracket != '[') return InTable();
            out_.assign(1, bracket);
        } else {
            Separate();
            out_ += bracket;
        }
        ++depth_;
        return true;
    }
    bool Close(char bracket) {
        --depth_;
        if (depth_ == 0) return true;
        out_ += bracket;
        if (depth_ == 1) tables_[table_] = std::move(out_);
        return true;
    }
    // A comma between the values of an array or the members of an object.
    void Separate() {
        const char last = out_.back();
        if (last != '[' && last != '{' && last != ':') out_ += ',';
    }

    std::map<std::string, std::string>& tables_;
    std::string table_;
    std::string out_;
    std::string notArray_;
    int depth_ = 0;
};

}  // namespace

TableDump TableDump::Load(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw std::runtime_error(path + ": cannot open the table dump");
    std::string chunk(kReadChunk, '\0');
    rapidjson::FileReadStream in(file.get(), chunk.data(), chunk.size());
    TableDump result;
    TableSplitter splitter(result.tables_);
    rapidjson::Reader reader;
    // Iterative, so no nesting of the file can run out of stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseValidateEncodingFlag;
    if (!reader.Parse<kFlags>(in, splitter)) {
        if (!splitter.notArray().empty()) {
            throw std::runtime_error(path + ": table " + splitter.notArray() + " is not an array");
        }
        throw std::runtime_error(path + ": the table dump is not a JSON object");
    }
    return result;
}

std::string TableDump::Select(const std::vector<std::string>& names) const {
    std::string text = "{";
    for (const std::string& name : names) {
        auto it = tables_.find(name);
        if (it == tables_.end()) continue;
        if (text.size() > 1) text += ',';
        platform::AppendJsonString(text, name);
        text += ':';
        text += it->second;
    }
    text += '}';
    return text;
}

}  // namespace localserver
