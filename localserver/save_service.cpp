#include "localserver/save_service.h"

#include "localserver/protocol.h"
#include "localserver/save_envelope.h"

namespace localserver {

Reply SaveService::Load(const FormRequest& form) {
    auto userdata = store_.LoadUserData(form.Required(Protocol::kAesUserId));
    return Reply::Ok(userdata ? *userdata : Protocol::kNewUser);
}

Reply SaveService::Save(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    const std::string& userdata = form.Required(Protocol::kUserData);
    auto envelope = SaveEnvelope::Read(userdata, aes);
    if (!envelope) return Reply::Refused("Save record refused");

    bool first_record = !store_.HasUserData(aes);
    store_.StoreUserData(aes, userdata);
    if (first_record) return Reply::Ok(Protocol::kNewUserDataSave);

    const auto& data = (*envelope)[SaveEnvelope::kData];
    nlohmann::ordered_json reply;
    reply["ServerTime"] = TimeText::ServerTime(clock_());
    reply[SaveEnvelope::kSaveDateTime] = (*envelope)[SaveEnvelope::kSaveDateTime];
    reply[SaveEnvelope::kDailyReset] = data[SaveEnvelope::kDailyReset];
    reply[SaveEnvelope::kVideoLastWatch] = data[SaveEnvelope::kVideoLastWatch];
    reply["MailboxCount"] = store_.CountMails(aes);
    return Reply::Ok(reply.dump());
}

}  // namespace localserver
