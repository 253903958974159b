#pragma once
// HttpClient over the libcurl multi interface: no threads, every transfer moves on inside Poll().
// A finished transfer is kept with its curl handle, its buffers and (once its caller lets go) its
// call for the next request, so requests sent again and again allocate little.

#include <chrono>
#include <memory>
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

    std::size_t InFlight() const override { return active_ + refused_.size(); }
    // Wakes as soon as a transfer's socket is ready (or curl's own timer is due).
    void AwaitReply(std::chrono::milliseconds limit) override;

  private:
    struct Transfer;

    // An idle transfer, or a new one; nullptr when curl gives no handle.
    Transfer* IdleTransfer();
    void Finish(CURL* easy, CURLcode code);

    std::chrono::milliseconds timeout_;
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;
    // In flight and idle.
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::size_t active_ = 0;
    // Requests curl would not start; they fail on the next Poll() like any other call.
    std::vector<std::pair<std::shared_ptr<HttpCall>, HttpReply>> refused_;
};

}  // namespace platform
