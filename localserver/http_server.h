#pragma once
// The server's HTTP/1.1 side on a loopback port: POST requests with a Content-Length body, kept
// connections, each request answered in one write. A fixed set of threads serves the connections,
// one connection per thread while it lasts. Every size is bounded: the request head, the body
// (larger ones get 413), the requests a connection makes and the waits for a slow client.

#include "localserver/reply.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace localserver {

class HttpServer {
  public:
    // The request's path without its leading "/" (decoded, query cut off) and its body as sent.
    using Handler = std::function<Reply(const std::string& path, const std::string& body)>;

    static constexpr std::size_t kMaxHeadBytes = 16 * 1024;
    static constexpr int kKeepAliveRequests = 1000;
    // A client that sends nothing for this long, inside a request or between two, is dropped.
    static constexpr int kIdleSeconds = 5;

    HttpServer(Handler handler, std::size_t max_body_bytes, std::size_t threads);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds `host` ("127.0.0.1") and `port` (0 picks a free one) and serves from threads of its
    // own. The bound port, or -1 with errno set.
    int Start(const char* host, int port);
    // Stops taking connections, lets requests in flight get their reply, closes the rest.
    void Stop();

  private:
    void Accept();
    void Work();
    void Serve(int socket);

    Handler handler_;
    std::size_t max_body_bytes_;
    std::size_t thread_count_;
    int listener_ = -1;
    std::thread acceptor_;
    std::vector<std::thread> workers_;

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<int> waiting_;  // accepted, not yet served
    std::set<int> serving_;
    bool stopping_ = false;
};

}  // namespace localserver
