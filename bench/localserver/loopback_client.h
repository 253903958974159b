#pragma once
// A lean HTTP/1.1 client for the load bench: one kept connection to 127.0.0.1, a form posted with
// one send, the reply read by its Content-Length. It costs the bench little beside the server.

#include <chrono>
#include <optional>
#include <string>

namespace benchclient {

struct HttpReply {
    int status = 0;
    std::string body;
};

class LoopbackClient {
  public:
    LoopbackClient(int port, std::chrono::seconds timeout) : port_(port), timeout_(timeout) {}
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    // Posts a form body; nothing when the connection failed or the reply did not read. The
    // connection is made again for the next post after a failure or a reply that closes it.
    std::optional<HttpReply> Post(const std::string& path, const std::string& body);

  private:
    bool Connect();
    bool SendAll(const std::string& bytes);
    std::optional<HttpReply> ReadReply();
    void Close();

    int port_;
    std::chrono::seconds timeout_;
    int socket_ = -1;
    std::string request_;
    std::string received_;
};

}  // namespace benchclient
