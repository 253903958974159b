#include "localserver/account_service.h"

#include "localserver/protocol.h"
#include "localserver/save_envelope.h"
#include "localserver/server_crypto.h"

namespace localserver {

Reply AccountService::SearchId(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    bool found = store_.Transaction([&] { return store_.HasUserData(aes); });
    return Reply::Ok(found ? Protocol::kTrue : Protocol::kFalse);
}

Reply AccountService::LoadEncrypted(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    auto userdata = store_.Transaction([&] { return store_.LoadUserData(aes); });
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
    return store_.Transaction([&] {
        auto guest_record = store_.LoadUserData(guest_aes);
        auto envelope = guest_record ? SaveEnvelope::Read(*guest_record) : std::nullopt;
        auto saved_at = envelope ? TimeText::ParseDateTime(envelope->save_date_time) : std::nullopt;
        if (!saved_at || envelope->aes_user_id != guest_aes)
            return Reply::Ok("overwrite refused: no readable guest record");
        auto rekeyed = SaveEnvelope::WithIds(*guest_record, platform_id, platform_aes);
        if (!rekeyed) return Reply::Ok("overwrite refused: the guest record's ids do not read");
        store_.StoreUserData(platform_aes, *rekeyed,
                             {TimeText::EpochSeconds(*saved_at), TimeText::EpochSeconds(clock_())});
        return Reply::Ok("overwrite complete");
    });
}

Reply AccountService::UserUnSign(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    bool removed = store_.Transaction([&] { return store_.DeletePlayer(aes); });
    return Reply::Ok(removed ? "unsign complete" : "unsign: no record");
}

Reply AccountService::DupleConnectCheck(const FormRequest& form) {
    const std::string& aes = form.Required(Protocol::kAesUserId);
    Session mine{ServerCrypto::Sha256Hex(form.Required(Protocol::kDeviceId)),
                 TimeText::EpochSeconds(clock_())};
    const char* answer = store_.Transaction([&] {
        auto holder = store_.LoadSession(aes);
        if (holder && holder->device_hash == mine.device_hash) {
            store_.StoreSession(aes, mine);
            return Protocol::kSessionRefresh;
        }
        if (holder && store_.TakeDisplacedSession(aes, mine.device_hash)) return Protocol::kSessionExpire;
        if (holder && mine.refreshed_at - holder->refreshed_at < kSessionHold.count()) {
            store_.AddDisplacedSession(aes, holder->device_hash);
        }
        store_.StoreSession(aes, mine);
        return Protocol::kCreateNewSession;
    });
    return Reply::Ok(answer);
}

}  // namespace localserver
