#include "localserver/save_service.h"

#include "platform/json_string.h"
#include "localserver/protocol.h"
#include "localserver/save_envelope.h"

#include <algorithm>

namespace localserver {

namespace {

// Device clocks run in a zone a whole number of quarter hours from UTC.
constexpr std::int64_t kZoneStep = 15 * 60;

Reply Refuse(const char* reason) {
    return Reply::Error(Reply::kConflict, std::string("save refused: ") + reason);
}

// The device's zone as the nearest quarter hour to the gap between its clock and the server's.
std::int64_t ZoneOf(const RecordTimes& times) {
    std::int64_t gap = times.save_time - times.saved_at + kZoneStep / 2;
    return (gap >= 0 ? gap / kZoneStep : -((-gap + kZoneStep - 1) / kZoneStep)) * kZoneStep;
}

// The earliest save time that may replace the stored record. A save dated before it was made
// earlier and arrives late. The device's clock runs with the game's frames and each save reply
// sets it to the server's again; where frames run faster than real time (the headless runner)
// the clock runs ahead between replies, so after a reply the next save is dated from the server's
// clock at the time the stored record arrived, in the device's zone.
std::int64_t EarliestReplacing(const RecordTimes& stored) {
    return std::min(stored.save_time, stored.saved_at + ZoneOf(stored));
}

}  // namespace

Reply SaveService::Load(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    auto userdata = store_.Transaction([&] { return store_.LoadUserData(aes); });
    return Reply::Ok(userdata ? *userdata : Protocol::kNewUser);
}

Reply SaveService::Save(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    const std::string& user_id = form.Required(Protocol::kUserId);
    const std::string& userdata = form.Required(Protocol::kUserData);
    auto envelope = SaveEnvelope::Read(userdata);
    if (!envelope) return Refuse("the record is not a save envelope");
    if (envelope->aes_user_id != aes || envelope->user_id != user_id) {
        return Refuse("the record names another player");
    }
    auto saved_at = TimeText::ParseDateTime(envelope->save_date_time);
    if (!saved_at) return Refuse("the save time does not read");
    const RecordTimes times{TimeText::EpochSeconds(*saved_at), TimeText::EpochSeconds(clock_())};

    // The check and the write are one transaction, so saves of one player take effect one at a
    // time and the newest stays, whatever order they arrive in.
    struct Outcome {
        bool older = false;
        bool first_record = false;
        std::int64_t mails = 0;
    };
    Outcome outcome = store_.Transaction([&] {
        Outcome result;
        auto stored = store_.LoadRecordTimes(aes);
        result.first_record = !stored;
        if (stored && *stored && times.save_time < EarliestReplacing(**stored)) {
            result.older = true;
            return result;
        }
        store_.StoreUserData(aes, userdata, times);
        if (!result.first_record) result.mails = store_.CountMails(aes);
        return result;
    });
    if (outcome.older) return Refuse("the record is older than the stored one");
    if (outcome.first_record) return Reply::Ok(Protocol::kNewUserDataSave);

    // {"ServerTime":"..","SaveDateTime":"..",..,"MailboxCount":n}, the client's times as it sent them.
    std::string reply = "{\"ServerTime\":";
    platform::AppendJsonString(reply, TimeText::ServerTime(clock_()));
    for (const auto& [name, value] :
         {std::pair{SaveEnvelope::kSaveDateTime, &envelope->save_date_time},
          std::pair{SaveEnvelope::kDailyReset, &envelope->daily_reset},
          std::pair{SaveEnvelope::kVideoLastWatch, &envelope->video_last_watch}}) {
        reply.append(",\"").append(name).append("\":");
        platform::AppendJsonString(reply, *value);
    }
    reply.append(",\"MailboxCount\":").append(std::to_string(outcome.mails)).append("}");
    return Reply::Ok(std::move(reply));
}

}  // namespace localserver
