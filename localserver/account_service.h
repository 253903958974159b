#pragma once
// The account paths: record search, encrypted load, guest-to-platform overwrite, unregistering
// a guest, and the duplicate login check.

#include "localserver/form_request.h"
#include "localserver/reply.h"
#include "localserver/server_settings.h"
#include "localserver/server_store.h"
#include "localserver/time_text.h"

namespace localserver {

class AccountService {
  public:
    // A device that checked within this time is taken to be still playing: when another device
    // takes its account over, its next check is told so.
    static constexpr std::chrono::seconds kSessionHold{300};

    AccountService(ServerStore& store, const ServerSettings& settings, Clock clock)
        : store_(store), settings_(settings), clock_(std::move(clock)) {}

    // "true" when the account holds a saved record, else "false".
    Reply SearchId(const FormRequest& form);
    // The stored record encrypted with the id cipher, as Base64; "NEWUSER" when there is none.
    Reply LoadEncrypted(const FormRequest& form);
    // Copies the guest's record to the platform account, re-keyed to it. The platform key must
    // be the cipher of the platform id, so a form cannot write into someone else's account.
    Reply OverWriteData(const FormRequest& form);
    // Removes every record of the guest.
    Reply UserUnSign(const FormRequest& form);
    // The device that checks last holds the account: "CreateNewSession" when it takes the
    // account (free, or held by another device), "SessionRefresh" when it holds it already, and
    // "SessionExpire" once to a device that was still playing when another one took it over.
    Reply DupleConnectCheck(const FormRequest& form);

  private:
    ServerStore& store_;
    const ServerSettings& settings_;
    Clock clock_;
};

}  // namespace localserver
