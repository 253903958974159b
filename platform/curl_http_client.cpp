#include "platform/curl_http_client.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include "platform/form_encoding.h"
#include "platform/utf8.h"

namespace platform {
namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

int ClampStatus(long status) {
    if (status > INT_MAX) return INT_MAX;
    if (status < 0) return 0;
    return static_cast<int>(status);
}

}  // namespace

struct CurlHttpClient::Transfer {
    std::shared_ptr<HttpCall> call;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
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
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        transfer->call->Complete(HttpReply{.error = "request cancelled: the HTTP client was closed"});
    }
    for (auto& [call, reply] : refused_) call->Complete(std::move(reply));
    curl_slist_free_all(headers_);
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpCall> CurlHttpClient::Post(const std::string& url, const Form& form) {
    auto call = std::make_shared<HttpCall>();
    CURL* easy = multi_ != nullptr && headers_ != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        refused_.emplace_back(call, HttpReply{.error = "could not start an HTTP request"});
        return call;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->call = call;
    const std::string body = EncodeForm(form);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        refused_.emplace_back(call, HttpReply{.error = "could not start an HTTP request"});
        return call;
    }
    transfers_.emplace(easy, std::move(transfer));
    return call;
}

void CurlHttpClient::Poll() {
    for (auto& [call, reply] : refused_) call->Complete(std::move(reply));
    refused_.clear();
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void CurlHttpClient::AwaitReply(std::chrono::milliseconds limit) {
    if (!refused_.empty()) return;
    if (transfers_.empty()) {
        HttpClient::AwaitReply(limit);
        return;
    }
    const auto waitMs = std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, INT_MAX);
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(waitMs), nullptr);
}

void CurlHttpClient::Finish(CURL* easy, CURLcode code) {
    const auto found = transfers_.find(easy);
    if (found == transfers_.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);

    HttpReply reply;
    reply.status = ClampStatus(status);
    reply.body = ToValidUtf8(transfer->body);
    if (code == CURLE_OPERATION_TIMEDOUT) {
        reply.error = "no answer within " + std::to_string(timeout_.count()) + " ms";
    } else if (code != CURLE_OK) {
        reply.error = transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(code);
    } else if (!IsSuccessStatus(status)) {
        reply.error = "HTTP status " + std::to_string(status);
    }
    reply.ok = reply.error.empty();
    transfer->call->Complete(std::move(reply));
}

}  // namespace platform
