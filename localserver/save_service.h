#pragma once
// "LOAD" and "SAVE": the player's saved record, stored as the client sent it.

#include "localserver/form_request.h"
#include "localserver/reply.h"
#include "localserver/server_store.h"
#include "localserver/time_text.h"

namespace localserver {

class SaveService {
  public:
    SaveService(ServerStore& store, Clock clock) : store_(store), clock_(std::move(clock)) {}

    // The stored "USERDATA" text as it came, or "NEWUSER".
    Reply Load(const FormRequest& form);
    // Stores "USERDATA" once it reads as the envelope of the player named in "UserID" and
    // "AES_UserID", dated no earlier than the stored record. A player's first record gets
    // "NewUserDataSave"; later ones the save reply, which echoes the client's own times so that
    // they stay on its clock. A refused record gets HTTP 409 and a text saying why, which the
    // client takes as a failed save; the stored record stays as it was.
    Reply Save(const FormRequest& form);

  private:
    ServerStore& store_;
    Clock clock_;
};

}  // namespace localserver
