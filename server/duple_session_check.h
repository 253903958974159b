#pragma once
// Asks the server whether the player's account has been signed in on another device since; when it
// has, combat pauses and the other-device box closes the game (its confirm button quits). The game
// decides when to ask; nothing starts the check on its own.
//   DupleSessionCheck::Required().Check();

#include <string_view>

#include "engine/component.h"
#include "engine/link.h"
#include "engine/sequence.h"
#include "engine/singleton.h"
#include "platform/http_client.h"

class DupleSessionCheck : public engine::Component, public engine::Singleton<DupleSessionCheck> {
  public:
    // The check's form: the access word, the account's key and the device's id, in this order (none
    // of the common fields of the procedure endpoint).
    static platform::Form MakeForm(std::string_view aesUserId, std::string_view deviceId);
    // True when the reply says the account is now in use on another device: it holds "SessionExpire"
    // and none of the words of a login that is fine ("CreateNewSession", "SessionRefresh",
    // "EmptySessionRefresh"), which win over it.
    static bool IsSessionExpired(std::string_view reply);

    // Starts the check sequence.
    void Check();
    // One post of the record's key and this device's id; a network error ends it without a word.
    engine::Sequence CheckRoutine();

    // The client the post goes through (the server link's, which adds the check).
    engine::Link<platform::HttpClient&()> client{"DupleSessionCheck.client"};
};
