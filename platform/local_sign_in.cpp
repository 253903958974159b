#include "platform/local_sign_in.h"

#include <optional>
#include <utility>

#include "platform/file_io.h"
#include "platform/json.h"
#include "platform/random_hex.h"

namespace platform {
namespace {

constexpr std::size_t kIdBytes = 10;
constexpr const char* kIdPrefix = "local-";

Result<std::string> NewAccountId() {
    auto random = RandomHex(kIdBytes);
    if (!random) return Fail(random.Error() + " for an account id");
    return kIdPrefix + random.Value();
}

// The kept account, or nothing when the file is missing or does not hold a non-empty id.
std::optional<std::pair<std::string, std::string>> ReadAccount(const std::filesystem::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text) return std::nullopt;
    const auto json = ParseJson(text.Value());
    if (!json || !json.Value().is_object()) return std::nullopt;
    const Json& account = json.Value();
    if (!account.contains("id") || !account["id"].is_string() || account["id"].get<std::string>().empty()) {
        return std::nullopt;
    }
    std::string nickname = LocalSignIn::kDefaultNickname;
    if (account.contains("nickname") && account["nickname"].is_string()) nickname = account["nickname"];
    return std::pair{account["id"].get<std::string>(), nickname};
}

}  // namespace

Result<LocalSignIn> LocalSignIn::Open(const std::filesystem::path& folder, std::string id,
                                      std::string nickname) {
    if (nickname.empty()) nickname = kDefaultNickname;
    if (!id.empty()) return LocalSignIn(std::move(id), std::move(nickname));
    const std::filesystem::path file = folder / kAccountFile;
    if (auto kept = ReadAccount(file)) return LocalSignIn(std::move(kept->first), std::move(kept->second));
    auto made = NewAccountId();
    if (!made) return Fail(made.Error());
    const Json account = {{"id", made.Value()}, {"nickname", nickname}};
    if (auto written = WriteFileAtomically(file, DumpJson(account)); !written) return Fail(written.Error());
    return LocalSignIn(made.Value(), std::move(nickname));
}

void LocalSignIn::Authenticate(const std::function<void(bool)>& done) {
    signedIn_ = initialized_;
    if (done) done(signedIn_);
}

}  // namespace platform
