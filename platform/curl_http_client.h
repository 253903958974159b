#pragma once
// HttpClient over the libcurl multi interface: no threads, every transfer moves on inside Poll().

#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

#include <curl/curl.h>

#include "platform/http_client.h"

namespace platform {

class CurlHttpClient : public HttpClient {
  public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{15000};

    // A request with no complete answer within `timeout` fails as a transport error. A time-out
    // below 1 ms counts as 1 ms (curl would read 0 as "wait forever").
    explicit CurlHttpClient(std::chrono::milliseconds timeout = kDefaultTimeout);
    // Calls still in flight complete with an error, so nothing waits on them forever.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpCall> Post(const std::string& url, const Form& form) override;
    void Poll() override;

    std::size_t InFlight() const override { return transfers_.size() + refused_.size(); }
    // Wakes as soon as a transfer's socket is ready (or curl's own timer is due).
    void AwaitReply(std::chrono::milliseconds limit) override;

  private:
    struct Transfer;

    void Finish(CURL* easy, CURLcode code);

    std::chrono::milliseconds timeout_;
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
    // Requests curl would not start; they fail on the next Poll() like any other call.
    std::vector<std::pair<std::shared_ptr<HttpCall>, HttpReply>> refused_;
};

}  // namespace platform
