#pragma once
// The desktop's stand-in for the phone's platform sign-in: one local account, its id and nickname
// either given by the settings or created once and kept in the data folder.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/result.h"

namespace platform {

class LocalSignIn {
  public:
    static constexpr const char* kAccountFile = "local_account.json";
    static constexpr const char* kDefaultNickname = "Player";

    // Uses `id` and `nickname` when `id` is not empty; otherwise the account kept in `folder`, made
    // there on first use. A kept file that does not read is replaced by a new account.
    static Result<LocalSignIn> Open(const std::filesystem::path& folder, std::string id = {},
                                    std::string nickname = {});

    // The service's set-up, once before any sign-in.
    void Initialize() { initialized_ = true; }
    bool isInitialized() const { return initialized_; }
    // Signs the account in and reports the outcome: refused while the service is not set up.
    void Authenticate(const std::function<void(bool)>& done);
    bool isAuthenticated() const { return signedIn_; }
    // The account's id and nickname, empty until signed in.
    std::string UserId() const { return signedIn_ ? id_ : std::string(); }
    std::string UserName() const { return signedIn_ ? nickname_ : std::string(); }
    void SignOut() { signedIn_ = false; }

  private:
    LocalSignIn(std::string id, std::string nickname) : id_(std::move(id)), nickname_(std::move(nickname)) {}

    std::string id_;
    std::string nickname_;
    bool initialized_ = false;
    bool signedIn_ = false;
};

}  // namespace platform
