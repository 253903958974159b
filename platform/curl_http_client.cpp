/*
 * Sends forms as HTTP posts over one curl multi handle and turns what curl reports into completed
 * calls. Post picks or makes an idle transfer, encodes the form into it and adds it to multi_;
 * Poll moves the sockets on and hands ended transfers to Finish, which fills the reply and
 * completes the call. A request that cannot start waits in refused_ until Poll or the destructor
 * completes it. active_ counts the transfers whose flag is set, so flag and count must change
 * together.
 */
#include "platform/curl_http_client.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include "platform/form_encoding.h"
#include "platform/utf8.h"

namespace platform {
namespace {

void InitCurlOnce() {
    // curl_global_init must come before other curl use, and the flag keeps clients made on several
    // threads from running it twice.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl hands over a body in pieces, so each is appended. A returned count other than the one given
// would make curl end the transfer with a write error.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

int ClampStatus(long status) {
    if (status > INT_MAX) return INT_MAX;
    if (status < 0) return 0;
    return static_cast<int>(status);
}

// Idle transfers kept beyond those in flight, and the largest buffer they keep: a save form is kept,
// a table download is not held on to.
constexpr std::size_t kKeptIdle = 4;
constexpr std::size_t kMostKeptBytes = 128 * 1024;

void Release(std::string& text) {
    std::string().swap(text);
}

}  // namespace

struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    bool active = false;
    std::shared_ptr<HttpCall> call;
    std::string request;  // the encoded form, sent from here
    HttpReply reply;      // its body: the bytes received
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() { curl_easy_cleanup(easy); }
};

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeout)
    : timeout_(std::max(timeout, std::chrono::milliseconds(1))) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    // An empty "Expect:" stops curl from waiting for "100 Continue" before sending larger bodies.
    headers_ = curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded");
    headers_ = curl_slist_append(headers_, "Expect:");
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& transfer : transfers_) {
        if (!transfer->active) continue;
        // An easy handle has to leave the multi handle before ~Transfer cleans it up.
        curl_multi_remove_handle(multi_, transfer->easy);
        transfer->call->Complete(HttpReply{.error = "request cancelled: the HTTP client was closed"});
    }
    // The easy handles point at headers_, so they go before the list is freed.
    transfers_.clear();
    for (auto& [call, reply] : refused_) call->Complete(std::move(reply));
    curl_slist_free_all(headers_);
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

CurlHttpClient::Transfer* CurlHttpClient::IdleTransfer() {
    for (auto& transfer : transfers_) {
        if (!transfer->active) return transfer.get();
    }
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return nullptr;
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = easy;
    // curl keeps raw pointers into the Transfer from here on. They stay good while transfers_
    // grows because the vector moves only the unique_ptr, not the object. The options also outlast
    // a request, so Post sets just the URL and the body anew.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->reply.body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    transfers_.push_back(std::move(transfer));
    return transfers_.back().get();
}

std::shared_ptr<HttpCall> CurlHttpClient::Post(const std::string& url, const Form& form) {
    Transfer* transfer = multi_ != nullptr && headers_ != nullptr ? IdleTransfer() : nullptr;
    if (transfer == nullptr) {
        auto call = std::make_shared<HttpCall>();
        refused_.emplace_back(call, HttpReply{.error = "could not start an HTTP request"});
        return call;
    }
    // The last call is taken again once nobody else holds it.
    if (transfer->call.use_count() == 1) {
        transfer->call->Reopen();
    } else {
        // A new transfer lands here too, since its null call has a use count of 0.
        transfer->call = std::make_shared<HttpCall>();
    }
    EncodeForm(form, transfer->request);
    transfer->reply.body.clear();
    // Finish prefers this text to curl's general message, so one left from an earlier request
    // would be reported as this one's.
    transfer->errorText[0] = '\0';
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // The body is sent from the transfer's own text, which stays as it is until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->request.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->request.c_str());
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        refused_.emplace_back(transfer->call, HttpReply{.error = "could not start an HTTP request"});
        return transfer->call;
    }
    transfer->active = true;
    ++active_;
    return transfer->call;
}

void CurlHttpClient::Poll() {
    for (auto& [call, reply] : refused_) call->Complete(std::move(reply));
    refused_.clear();
    // Also keeps a null multi_ away from curl, since Post activates no transfer without one.
    if (active_ == 0) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        // Finish removes the handle, after which curl's message is no longer valid; both fields
        // are therefore passed by value.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void CurlHttpClient::AwaitReply(std::chrono::milliseconds limit) {
    if (!refused_.empty()) return;
    if (active_ == 0) {
        HttpClient::AwaitReply(limit);
        return;
    }
    const auto waitMs = std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, INT_MAX);
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(waitMs), nullptr);
}

void CurlHttpClient::Finish(CURL* easy, CURLcode code) {
    char* data = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &data);
    auto* transfer = reinterpret_cast<Transfer*>(data);
    if (transfer == nullptr || !transfer->active) return;

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi_, easy);
    transfer->active = false;
    --active_;

    HttpReply& reply = transfer->reply;
    reply.status = ClampStatus(status);
    if (!IsValidUtf8(reply.body)) reply.body = ToValidUtf8(reply.body);
    reply.error.clear();
    // A transport error outranks the status. The status and any body received stay in the reply
    // either way; a request that got no response has status 0.
    if (code == CURLE_OPERATION_TIMEDOUT) {
        reply.error = "no answer within " + std::to_string(timeout_.count()) + " ms";
    } else if (code != CURLE_OK) {
        reply.error = transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(code);
    } else if (!IsSuccessStatus(status)) {
        reply.error = "HTTP status " + std::to_string(status);
    }
    reply.ok = reply.error.empty();
    transfer->call->Complete(reply);

    if (reply.body.capacity() > kMostKeptBytes) {
        Release(reply.body);
        // The next Post on this transfer then makes a new call instead of reopening this one.
        transfer->call.reset();
    }
    if (transfer->request.capacity() > kMostKeptBytes) Release(transfer->request);
    const auto idle = static_cast<std::size_t>(
        std::count_if(transfers_.begin(), transfers_.end(), [](const auto& kept) { return !kept->active; }));
    // The transfer that just ended is counted. If five end together with no others kept, the first
    // four stay and the fifth is erased, so `transfer` must not be used past here.
    if (idle > kKeptIdle) {
        std::erase_if(transfers_, [transfer](const auto& kept) { return kept.get() == transfer; });
    }
}

}  // namespace platform
