/*
 * Parses a save reply once into a fixed set of members, then checks and converts them one by one
 * and writes each to the clock before looking at the next. The helpers turn a member into a text,
 * a time or a count, or into a failure that names its key. Apply and Read share this path and
 * differ only in how long the parse buffers live.
 */
#include "server/save_reply.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "platform/date_time.h"
#include "server/net_const.h"
#include "server/server_time.h"

namespace {

using Value = platform::JsonObjectMembers::Value;

// The values index both kKeys and the parsed members, so the two lists must keep the same order. A
// name added here without its text would leave an empty key in the array, and the compiler would
// accept it.
enum Key : size_t { kServerTime, kSaveDateTime, kDailyReset, kVideoLastWatch, kMailboxCount, kKeyCount };
constexpr std::array<std::string_view, kKeyCount> kKeys = {
    "ServerTime", "SaveDateTime", "DailyReset_DateTime", "dr_dailyVideoLastWatchTime", "MailboxCount"};

platform::Failure KeyFailure(Key key, std::string_view problem) {
    return platform::Fail("save reply: " + std::string(kKeys[key]) + ": " + std::string(problem));
}

// The result is a view, not a copy; Read uses it up before it returns, while the parsed members
// still stand.
platform::Result<std::string_view> TextMember(const Value& value, Key key) {
    if (value.kind != Value::Kind::Text) return KeyFailure(key, "missing or not a text");
    return value.text;
}

// A date-and-time text of the save reply, rewritten as the server's "yyMMddHHmmss".
platform::Result<std::string> TimeMember(const Value& value, Key key) {
    // A failure from TextMember already names the key and is passed on as it is; the parser's own
    // error gets the name added below.
    auto text = TextMember(value, key);
    if (!text) return platform::Fail(text.Error());
    const auto time = platform::DateTime::ParseInvariantText(text.Value());
    if (!time) return KeyFailure(key, time.Error());
    return time.Value().ToServerText();
}

// Takes the count as a JSON integer or as a text holding one, so 3 and "3" both give 3. Numbers
// outside int32, such as 2147483648, are refused rather than wrapped, and so is any other kind of
// value.
platform::Result<int32_t> CountMember(const Value& value, Key key) {
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    const auto fail = [key] { return KeyFailure(key, "not an integer"); };
    switch (value.kind) {
        case Value::Kind::Unsigned:
            if (value.unsignedValue > static_cast<uint64_t>(kMost)) return fail();
            return static_cast<int32_t>(value.unsignedValue);
        case Value::Kind::Signed:
            if (value.signedValue < kLeast || value.signedValue > kMost) return fail();
            return static_cast<int32_t>(value.signedValue);
        case Value::Kind::Text: {
            const std::string_view text = value.text;
            int32_t count = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
            // from_chars stops at the first character it can't use, so the end must be compared
            // too: "12a" would otherwise pass as 12. A leading space or plus sign also fails.
            if (error != std::errc() || end != text.data() + text.size() || text.empty()) return fail();
            return count;
        }
        default:
            return fail();
    }
}

}  // namespace

platform::Status SaveReply::Apply(std::string_view reply, ServerTime& clock) {
    return SaveReply().Read(reply, clock);
}

platform::Status SaveReply::Read(std::string_view reply, ServerTime& clock) {
    static const std::string kContext = "save reply";
    if (!members_.Parse(reply, kKeys, kContext)) return platform::Fail("save reply: not a JSON object");

    const auto serverTime = TextMember(members_[kServerTime], kServerTime);
    if (!serverTime) return platform::Fail(serverTime.Error());
    // This text goes on unconverted because SetServerTime parses the server's own form, while the
    // save and reset times arrive in the invariant form and are rewritten by TimeMember.
    if (auto set = clock.SetServerTime(serverTime.Value()); !set) return set;

    const auto saveTime = TimeMember(members_[kSaveDateTime], kSaveDateTime);
    if (!saveTime) return platform::Fail(saveTime.Error());
    clock.SaveDateTime = saveTime.Value();

    const auto resetTime = TimeMember(members_[kDailyReset], kDailyReset);
    if (!resetTime) return platform::Fail(resetTime.Error());
    clock.DailyReset_DateTime = resetTime.Value();

    const auto video = TextMember(members_[kVideoLastWatch], kVideoLastWatch);
    if (!video) return platform::Fail(video.Error());
    // The ready marker is stored unchanged, without a date conversion; any other text has to parse
    // as a time.
    if (video.Value() == NetConst::TimeTextReady) {
        clock.dr_dailyVideoLastWatchTime = video.Value();
    } else {
        const auto videoTime = TimeMember(members_[kVideoLastWatch], kVideoLastWatch);
        if (!videoTime) return platform::Fail(videoTime.Error());
        clock.dr_dailyVideoLastWatchTime = videoTime.Value();
    }

    const auto mails = CountMember(members_[kMailboxCount], kMailboxCount);
    if (!mails) return platform::Fail(mails.Error());
    // Set through the method rather than the field, so that the new-mail mark follows the count.
    clock.SetMailboxCount(mails.Value());
    return {};
}
