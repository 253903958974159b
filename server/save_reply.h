#pragma once
// The server's answer to a save: the server time, the save and reset times, the last rewarded-video
// time and the number of waiting mails, applied to the server clock in that order.

#include <string_view>

#include "platform/json_text.h"
#include "platform/result.h"

class ServerTime;

class SaveReply {
  public:
    // Applies the keys in order and stops at the first that is missing or unreadable (the keys
    // before it stay applied); the error names that key.
    static platform::Status Apply(std::string_view reply, ServerTime& clock);
    // The same over this reader's buffers, which the next reply reuses: for the sender of every save.
    platform::Status Read(std::string_view reply, ServerTime& clock);

  private:
    platform::JsonObjectMembers members_;
};
