#include "server/save_reply.h"

#include <charconv>
#include <limits>

#include "platform/date_time.h"
#include "platform/json.h"
#include "server/net_const.h"
#include "server/server_time.h"

namespace {

using platform::Json;

platform::Result<std::string> TextMember(const Json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end() || !it->is_string())
        return platform::Fail(std::string("save reply: ") + key + ": missing or not a text");
    return it->get<std::string>();
}

// A date-and-time text of the save reply, rewritten as the server's "yyMMddHHmmss".
platform::Result<std::string> TimeMember(const Json& reply, const char* key) {
    auto text = TextMember(reply, key);
    if (!text) return text;
    const auto time = platform::DateTime::ParseInvariantText(text.Value());
    if (!time) return platform::Fail(std::string("save reply: ") + key + ": " + time.Error());
    return time.Value().ToServerText();
}

platform::Result<int32_t> CountMember(const Json& reply, const char* key) {
    const auto it = reply.find(key);
    const auto fail = [key] {
        return platform::Fail(std::string("save reply: ") + key + ": not an integer");
    };
    if (it == reply.end()) return fail();
    // An unsigned number past the int64 range would wrap if read as signed.
    if (it->is_number_unsigned() &&
        it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return fail();
    if (it->is_number_integer()) {
        const auto value = it->get<int64_t>();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return fail();
        return static_cast<int32_t>(value);
    }
    if (!it->is_string()) return fail();
    const std::string& text = it->get_ref<const std::string&>();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return fail();
    return value;
}

}  // namespace

platform::Status SaveReply::Apply(std::string_view reply, ServerTime& clock) {
    const auto json = platform::ParseJson(reply);
    if (!json || !json.Value().is_object()) return platform::Fail("save reply: not a JSON object");
    const Json& object = json.Value();

    const auto serverTime = TextMember(object, "ServerTime");
    if (!serverTime) return platform::Fail(serverTime.Error());
    if (auto set = clock.SetServerTime(serverTime.Value()); !set) return set;

    const auto saveTime = TimeMember(object, "SaveDateTime");
    if (!saveTime) return platform::Fail(saveTime.Error());
    clock.SaveDateTime = saveTime.Value();

    const auto resetTime = TimeMember(object, "DailyReset_DateTime");
    if (!resetTime) return platform::Fail(resetTime.Error());
    clock.DailyReset_DateTime = resetTime.Value();

    const auto video = TextMember(object, "dr_dailyVideoLastWatchTime");
    if (!video) return platform::Fail(video.Error());
    if (video.Value() == NetConst::TimeTextReady) {
        clock.dr_dailyVideoLastWatchTime = video.Value();
    } else {
        const auto videoTime = TimeMember(object, "dr_dailyVideoLastWatchTime");
        if (!videoTime) return platform::Fail(videoTime.Error());
        clock.dr_dailyVideoLastWatchTime = videoTime.Value();
    }

    const auto mails = CountMember(object, "MailboxCount");
    if (!mails) return platform::Fail(mails.Error());
    clock.SetMailboxCount(mails.Value());
    return {};
}
