#pragma once
// One answer of the server: an HTTP status and the body text, sent exactly as it stands.

#include <string>

namespace localserver {

struct Reply {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kConflict = 409;
    static constexpr int kLengthRequired = 411;
    static constexpr int kPayloadTooLarge = 413;
    static constexpr int kServerError = 500;

    int status = kOk;
    std::string text;

    static Reply Ok(std::string body) { return Reply{kOk, std::move(body)}; }
    static Reply Error(int http_status, std::string body) { return Reply{http_status, std::move(body)}; }
    // A record the server will not store. The client's state check reads "SERVERFIX" as
    // maintenance and stops, and shows the text after the "_", so the reason must hold no "_".
    static Reply Refused(const std::string& reason) { return Reply{kOk, "SERVERFIX_" + reason}; }
};

}  // namespace localserver
