#include "localserver/save_envelope.h"

namespace localserver {

namespace {

bool HasText(const nlohmann::ordered_json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string();
}

}  // namespace

std::optional<nlohmann::ordered_json> SaveEnvelope::Read(const std::string& text, const std::string& aes) {
    nlohmann::ordered_json envelope = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!envelope.is_object() || !HasText(envelope, kUserId) || !HasText(envelope, kAesUserId) ||
        !HasText(envelope, kSaveDateTime) || envelope[kAesUserId] != aes) {
        return std::nullopt;
    }
    auto data = envelope.find(kData);
    if (data == envelope.end() || !data->is_object() || !HasText(*data, kDailyReset) ||
        !HasText(*data, kVideoLastWatch)) {
        return std::nullopt;
    }
    return envelope;
}

}  // namespace localserver
