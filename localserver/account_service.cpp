#include "localserver/account_service.h"

#include "localserver/protocol.h"
#include "localserver/save_envelope.h"
#include "localserver/server_crypto.h"

namespace localserver {

namespace {

// Pretty-printed like the client's own envelopes.
constexpr int kEnvelopeIndent = 4;

std::int64_t EpochSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

Reply AccountService::SearchId(const FormRequest& form) {
    return Reply::Ok(store_.HasUserData(form.Required(Protocol::kAesUserId)) ? Protocol::kTrue
                                                                             : Protocol::kFalse);
}

Reply AccountService::LoadEncrypted(const FormRequest& form) {
    auto userdata = store_.LoadUserData(form.Required(Protocol::kAesUserId));
    if (!userdata) return Reply::Ok(Protocol::kNewUser);
    return Reply::Ok(ServerCrypto::EncryptToBase64(*userdata, settings_.aes_key));
}

Reply AccountService::OverWriteData(const FormRequest& form) {
    const std::string& platform_id = form.Required(Protocol::kGoogleId);
    const std::string& platform_aes = form.Required(Protocol::kGoogleAesId);
    const std::string& guest_aes = form.Required(Protocol::kAesUserId);
    if (ServerCrypto::EncryptToBase64(platform_id, settings_.aes_key) != platform_aes) {
        return Reply::Ok("overwrite refused: the platform key does not match its id");
    }
    auto guest_record = store_.LoadUserData(guest_aes);
    auto envelope = guest_record ? SaveEnvelope::Read(*guest_record, guest_aes) : std::nullopt;
    if (!envelope) return Reply::Ok("overwrite refused: no guest record");

    (*envelope)[SaveEnvelope::kUserId] = platform_id;
    (*envelope)[SaveEnvelope::kAesUserId] = platform_aes;
    store_.StoreUserData(platform_aes, envelope->dump(kEnvelopeIndent));
    return Reply::Ok("overwrite complete");
}

Reply AccountService::UserUnSign(const FormRequest& form) {
    bool removed = store_.DeletePlayer(form.Required(Protocol::kAesUserId));
    return Reply::Ok(removed ? "unsign complete" : "unsign: no record");
}

Reply AccountService::DupleConnectCheck(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    Session mine{ServerCrypto::Sha256Hex(form.Required(Protocol::kDeviceId)), EpochSeconds(clock_())};
    auto holder = store_.LoadSession(aes);
    if (holder && holder->device_hash != mine.device_hash &&
        mine.refreshed_at - holder->refreshed_at < kSessionHold.count()) {
        return Reply::Ok(Protocol::kSessionExpire);
    }
    store_.StoreSession(aes, mine);
    bool same_device = holder && holder->device_hash == mine.device_hash;
    return Reply::Ok(same_device ? Protocol::kSessionRefresh : Protocol::kCreateNewSession);
}

}  // namespace localserver
