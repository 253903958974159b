#pragma once
// A fault a test makes the server show for one operation: a wait before answering and, when
// set, a reply that replaces the real handling (which then changes nothing).

#include "localserver/reply.h"

#include <chrono>
#include <optional>
#include <string>

namespace localserver {

struct Fault {
    std::chrono::milliseconds delay{0};
    std::optional<Reply> reply;

    // Answers with this text (a state word, garbage) and HTTP 200.
    static Fault Answer(std::string text) { return Fault{{}, Reply::Ok(std::move(text))}; }
    // Answers with an HTTP error status and an empty body.
    static Fault HttpError(int status = Reply::kServerError) { return Fault{{}, Reply::Error(status, "")}; }
    // Waits, then handles the request as usual.
    static Fault Delay(std::chrono::milliseconds wait) { return Fault{wait, std::nullopt}; }
};

}  // namespace localserver
