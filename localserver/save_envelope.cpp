#include "localserver/save_envelope.h"

#include "platform/json_string.h"
#include "localserver/utf8_text.h"

// The reader skips blanks and copies texts 16 bytes at a time.
#if defined(__SSE2__)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/reader.h>

#include <array>
#include <vector>

namespace localserver {

namespace {

// The envelope's members, in the order the client writes them.
enum Member { kBlockUser, kUserId, kAesUserId, kSaveDateTime, kData, kMemberCount, kNoMember = kMemberCount };
constexpr std::array<std::string_view, kMemberCount> kMemberNames = {
    SaveEnvelope::kBlockUser, SaveEnvelope::kUserId, SaveEnvelope::kAesUserId, SaveEnvelope::kSaveDateTime,
    SaveEnvelope::kData};

// Reads the envelope in one pass of events, building nothing but the texts it keeps, and stops
// at the first thing out of shape: a value too deep, a member not named, a value of a wrong kind.
// Numbers are checked as JSON and never converted.
class EnvelopeReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, EnvelopeReader> {
  public:
    explicit EnvelopeReader(SaveEnvelope& envelope) : envelope_(envelope) {}

    bool Complete() const {
        return seen_[kUserId] && seen_[kAesUserId] && seen_[kSaveDateTime] && seen_[kData] && seen_reset_ &&
               seen_video_;
    }

    // Every value but the ones below: null and numbers.
    bool Default() { return Scalar(nullptr); }
    bool Bool(bool) { return Scalar(nullptr, true); }
    bool String(const char* text, rapidjson::SizeType size, bool) {
        std::string_view value(text, size);
        // The text was UTF-8; only an escape ("\udc00") can have made a value that is not.
        return IsUtf8(value) && Scalar(&value);
    }

    bool StartObject() {
        if (depth_ == 1 && member_ != kData) return false;
        return Open();
    }
    bool StartArray() {
        if (depth_ < 2) return false;  // the envelope and its own members are never arrays
        return Open();
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    bool Key(const char* text, rapidjson::SizeType size, bool) {
        std::string_view name(text, size);
        if (!IsUtf8(name)) return false;
        if (depth_ == 1) {
            member_ = kNoMember;
            for (int m = 0; m < kMemberCount; ++m) {
                if (name == kMemberNames[m]) member_ = static_cast<Member>(m);
            }
            if (member_ == kNoMember || seen_[member_]) return false;
            seen_[member_] = true;
        } else if (depth_ == 2) {
            data_member_ = name == SaveEnvelope::kDailyReset       ? kDataDailyReset
                           : name == SaveEnvelope::kVideoLastWatch ? kDataVideoLastWatch
                                                                   : kDataOther;
        }
        return true;
    }

  private:
    // The members of "data" the reader keeps.
    enum DataMember { kDataOther, kDataDailyReset, kDataVideoLastWatch };

    bool Open() {
        if (depth_ >= SaveEnvelope::kMaxDepth) return false;
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    // A value that is not an object or array; `text` is set for a text value.
    bool Scalar(const std::string_view* text, bool is_boolean = false) {
        if (depth_ == 0) return false;
        if (depth_ == 1) {
            switch (member_) {
                case kBlockUser:
                    return is_boolean;
                case kUserId:
                    return Keep(text, envelope_.user_id);
                case kAesUserId:
                    return Keep(text, envelope_.aes_user_id);
                case kSaveDateTime:
                    return Keep(text, envelope_.save_date_time);
                default:
                    return false;
            }
        }
        if (depth_ == 2) {
            if (data_member_ == kDataDailyReset) {
                seen_reset_ = true;
                return Keep(text, envelope_.daily_reset);
            }
            if (data_member_ == kDataVideoLastWatch) {
                seen_video_ = true;
                return Keep(text, envelope_.video_last_watch);
            }
        }
        return true;
    }
    static bool Keep(const std::string_view* text, std::string& into) {
        if (text == nullptr) return false;
        into = *text;
        return true;
    }

    SaveEnvelope& envelope_;
    int depth_ = 0;
    Member member_ = kNoMember;
    DataMember data_member_ = kDataOther;
    std::array<bool, kMemberCount> seen_{};
    bool seen_reset_ = false;
    bool seen_video_ = false;
};

// Where the value of each top-level member of a valid JSON object lies in its text. Keys are
// their text as written between the quotes.
struct MemberSpan {
    std::string_view key;
    std::size_t value_at;
    std::size_t value_size;
};

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    return at;
}

// The position after the text that starts at the quote `at`.
std::size_t SkipText(std::string_view text, std::size_t at) {
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
    }
    return at + 1;
}

// The position after the value that starts at `at`.
std::size_t SkipValue(std::string_view text, std::size_t at) {
    if (text[at] == '"') return SkipText(text, at);
    if (text[at] != '{' && text[at] != '[') {
        while (at < text.size() && std::string_view(",}] \t\r\n").find(text[at]) == std::string_view::npos)
            ++at;
        return at;
    }
    int depth = 0;
    do {
        if (text[at] == '"') {
            at = SkipText(text, at);
            continue;
        }
        if (text[at] == '{' || text[at] == '[') ++depth;
        if (text[at] == '}' || text[at] == ']') --depth;
        ++at;
    } while (depth > 0 && at < text.size());
    return at;
}

std::vector<MemberSpan> TopLevelMembers(std::string_view text) {
    std::vector<MemberSpan> members;
    std::size_t at = SkipBlanks(text, 0) + 1;  // past the "{"
    while (true) {
        at = SkipBlanks(text, at);
        if (at >= text.size() || text[at] != '"') return members;
        std::size_t key_end = SkipText(text, at);
        std::string_view key = text.substr(at + 1, key_end - at - 2);
        std::size_t value_at = SkipBlanks(text, SkipBlanks(text, key_end) + 1);  // past the ":"
        if (value_at >= text.size()) return members;
        std::size_t value_end = SkipValue(text, value_at);
        members.push_back({key, value_at, value_end - value_at});
        at = SkipBlanks(text, value_end) + 1;  // past the "," or the closing "}"
    }
}

}  // namespace

std::optional<std::string> SaveEnvelope::WithIds(std::string_view text, const std::string& user_id,
                                                 const std::string& aes_user_id) {
    std::vector<MemberSpan> members = TopLevelMembers(text);
    std::string result(text);
    int replaced = 0;
    // From the end, so that the positions of earlier members stay good.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        const std::string* id = member->key == kUserId      ? &user_id
                                : member->key == kAesUserId ? &aes_user_id
                                                            : nullptr;
        if (id == nullptr) continue;
        result.replace(member->value_at, member->value_size, platform::JsonString(*id));
        ++replaced;
    }
    if (replaced != 2) return std::nullopt;
    return result;
}

std::optional<SaveEnvelope> SaveEnvelope::Read(std::string_view text) {
    // The reader takes a zero byte for the end of the text: one inside would hide what follows.
    if (!IsUtf8(text) || text.find('\0') != std::string_view::npos) return std::nullopt;
    // Read in place, in a copy: texts and numbers are then read without the reader's own
    // buffer. The reader goes one call deeper for each level, which the handler refuses past
    // kMaxDepth before the reader goes down. The reader's 16-byte scans read the whole aligned
    // block that holds the ending zero, so the copy has zero bytes to the end of any such block.
    constexpr std::size_t kBlock = 16;
    std::string copy;
    copy.reserve(text.size() + kBlock);
    copy.append(text).append(kBlock - 1, '\0');
    SaveEnvelope envelope;
    EnvelopeReader handler(envelope);
    rapidjson::Reader reader;
    rapidjson::InsituStringStream stream(copy.data());
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;
    if (reader.Parse<kFlags>(stream, handler).IsError() || !handler.Complete()) return std::nullopt;
    return envelope;
}

}  // namespace localserver
