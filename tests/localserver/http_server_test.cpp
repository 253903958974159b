/*
 * Speaks to HttpServer over raw loopback sockets and mostly compares whole replies byte for byte,
 * which pins down framing, keep-alive and refusals. Post and Answer build the request and the
 * expected reply, while RawClient cuts the incoming stream back into single replies. The fixture's
 * handler echoes path and body, so a reply shows exactly what the server parsed. The stop tests
 * build their own servers, because they need a blocking handler or a set number of threads.
 */
#include "localserver/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace localserver_test {
namespace {

using localserver::HttpServer;
using localserver::Reply;

// Small, so that a body one byte over the limit is cheap to send.
constexpr std::size_t kMaxBody = 1000;

// A raw connection that sends bytes as given and reads what comes back.
class RawClient {
  public:
    // gtest's ASSERT macros cannot be used in a constructor, so the outcome is kept for the test
    // to check through Connected.
    explicit RawClient(int port) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Ten seconds without data make recv fail, so a silent server cannot hang the test run.
        timeval timeout{10, 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(socket_); }

    bool Connected() const { return connected_; }
    void Send(const std::string& bytes) {
        // Without MSG_NOSIGNAL, writing to a connection the server has already closed would raise
        // SIGPIPE and end the whole test process.
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // The next reply, head and body, or what came before the connection ended.
    std::string ReadReply() {
        // Looks in the buffer before reading from the socket, because one recv may have brought
        // several replies or only part of one.
        while (true) {
            std::size_t head_end = received_.find("\r\n\r\n");
            if (head_end != std::string::npos) {
                std::size_t length_at = received_.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". When the header is absent, find gives
                // npos, which is never below head_end, so the length is 0. A header that belongs
                // to a later reply in the buffer is passed over in the same way.
                std::size_t length = length_at < head_end ? std::stoul(received_.substr(length_at + 16)) : 0;
                if (received_.size() >= head_end + 4 + length) {
                    // The 4 covers the blank line: with head_end at 90 and a length of 3 the reply
                    // is 97 bytes, and whatever follows stays for the next call.
                    std::string reply = received_.substr(0, head_end + 4 + length);
                    received_.erase(0, reply.size());
                    return reply;
                }
            }
            // Hands over the partial bytes and empties the buffer, which Closed needs to find
            // empty.
            if (!Receive()) return std::exchange(received_, "");
        }
    }
    // True when the server closed the connection with nothing more to read.
    bool Closed() { return received_.empty() && !Receive(); }

  private:
    // Adds whatever one recv brings. False stands for an orderly close, an error and a timeout
    // alike.
    bool Receive() {
        char chunk[4096];
        ssize_t got = ::recv(socket_, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        received_.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    int socket_ = -1;
    bool connected_ = false;
    // Bytes that have arrived but have not been returned by ReadReply yet.
    std::string received_;
};

// The path goes without its leading slash. Extra headers must each end in CRLF, since
// Content-Length follows them directly.
std::string Post(const std::string& path, const std::string& body, const std::string& headers = "") {
    return "POST /" + path + " HTTP/1.1\r\nHost: x\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The order of the headers matters, because tests compare the whole text. The connection argument
// is a complete header line without its CRLF.
std::string Answer(const std::string& text, const char* connection = "Keep-Alive: timeout=5, max=1000") {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           std::to_string(text.size()) + "\r\n" + connection + "\r\n\r\n" + text;
}

class HttpServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Port 0 lets the system pick a free port, which Start returns, so test runs do not
        // collide.
        port_ = server_.Start("127.0.0.1", 0);
        ASSERT_GT(port_, 0);
    }

    // Answers with the path and the body it was given.
    HttpServer server_{
        [](const std::string& path, const std::string& body) { return Reply::Ok(path + "|" + body); },
        kMaxBody, 4};
    int port_ = -1;
};

TEST_F(HttpServerTest, AnswersRequestsOnAKeptConnectionInOrder) {
    RawClient client(port_);
    ASSERT_TRUE(client.Connected());
    client.Send(Post("PHP/a.php", "x=1"));
    EXPECT_EQ(client.ReadReply(), Answer("PHP/a.php|x=1"));
    // Two at once, the query left out of the path, a body holding CRLFs.
    client.Send(Post("PHP/b.php?q=1", "") + Post("c", "a\r\n\r\nb"));
    EXPECT_EQ(client.ReadReply(), Answer("PHP/b.php|"));
    // The body contains a blank line, so its end must come from Content-Length, here 6 bytes.
    EXPECT_EQ(client.ReadReply(), Answer("c|a\r\n\r\nb"));
    // Sent a byte at a time.
    for (char byte : Post("d", "body=1")) client.Send(std::string(1, byte));
    EXPECT_EQ(client.ReadReply(), Answer("d|body=1"));
}

TEST_F(HttpServerTest, ClosesWhenTheClientAsksOrSpeaksHttp10) {
    const struct {
        std::string request;
        std::string reply;
    } cases[] = {
        {Post("a", "1", "Connection: close\r\n"), Answer("a|1", "Connection: close")},
        {"POST /a HTTP/1.0\r\nContent-Length: 1\r\n\r\n1", Answer("a|1", "Connection: close")},
    };
    // A new connection for each case, since the server ends it after the reply.
    for (const auto& c : cases) {
        RawClient client(port_);
        client.Send(c.request);
        EXPECT_EQ(client.ReadReply(), c.reply) << c.request;
        EXPECT_TRUE(client.Closed()) << c.request;
    }
    // HTTP/1.0 asking to keep the connection keeps it.
    RawClient client(port_);
    client.Send("POST /a HTTP/1.0\r\nConnection: Keep-Alive\r\nContent-Length: 1\r\n\r\n1");
    EXPECT_EQ(client.ReadReply(), Answer("a|1"));
    // The second answer on the same socket proves that it was kept.
    client.Send(Post("b", ""));
    EXPECT_EQ(client.ReadReply(), Answer("b|"));
}

// Refusals close the connection, since the place where the next request would start is no longer
// certain. Even two equal Content-Length headers are refused. A length too big for an integer
// counts as too large, not as malformed. The last case never ends its head, so the server must
// give up on size alone.
TEST_F(HttpServerTest, RefusesRequestsOutOfShapeAndCloses) {
    const struct {
        std::string request;
        const char* status_line;
    } cases[] = {
        {"garbage\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST a HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST /a HTTP/2.0\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST /a  HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST /a HTTP/1.1\r\nno colon\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST /a HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"POST /a HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\n1", "HTTP/1.1 400 Bad Request"},
        {"POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n\r\n",
         "HTTP/1.1 411 Length Required"},
        {Post("a", std::string(kMaxBody + 1, 'x')), "HTTP/1.1 413 Payload Too Large"},
        {"POST /a HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"POST /a HTTP/1.1\r\nX: " + std::string(HttpServer::kMaxHeadBytes, 'h'), "HTTP/1.1 400 Bad Request"},
    };
    for (const auto& c : cases) {
        RawClient client(port_);
        client.Send(c.request);
        std::string reply = client.ReadReply();
        // Just the status line and the closing header are checked, which leaves the body text free
        // to change.
        EXPECT_EQ(reply.substr(0, reply.find("\r\n")), c.status_line) << c.request.substr(0, 80);
        EXPECT_NE(reply.find("Connection: close\r\n"), std::string::npos) << c.request.substr(0, 80);
        EXPECT_TRUE(client.Closed()) << c.request.substr(0, 80);
    }
}

// Unlike a malformed request, a well-formed GET leaves the connection usable.
TEST_F(HttpServerTest, AnswersOtherMethodsWithNotFoundAndGoesOn) {
    RawClient client(port_);
    client.Send("GET /PHP/a.php HTTP/1.1\r\n\r\n");
    std::string reply = client.ReadReply();
    EXPECT_EQ(reply.substr(0, reply.find("\r\n")), "HTTP/1.1 404 Not Found");
    client.Send(Post("a", "1"));
    EXPECT_EQ(client.ReadReply(), Answer("a|1"));
}

TEST_F(HttpServerTest, SaysContinueToAClientThatWaitsForIt) {
    RawClient client(port_);
    client.Send("POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
    // The interim reply has no Content-Length, so ReadReply stops at its blank line. The body is
    // sent only after that, so a server that waited for it silently would leave both sides
    // waiting.
    EXPECT_EQ(client.ReadReply(), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send("abc");
    EXPECT_EQ(client.ReadReply(), Answer("a|abc"));
}

TEST_F(HttpServerTest, AConnectionEndsAfterItsLastKeptRequest) {
    RawClient client(port_);
    // Starts at 1 to leave the last allowed request for after the loop: with a limit of 5, four
    // replies keep the connection and the fifth closes it.
    for (int i = 1; i < HttpServer::kKeepAliveRequests; ++i) {
        client.Send(Post("a", ""));
        ASSERT_EQ(client.ReadReply(), Answer("a|")) << i;
    }
    client.Send(Post("a", ""));
    EXPECT_EQ(client.ReadReply(), Answer("a|", "Connection: close"));
    EXPECT_TRUE(client.Closed());
}

TEST(HttpServerStopTest, StopAnswersTheRequestInFlightAndDropsIdleConnections) {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    HttpServer server(
        [&](const std::string& path, const std::string&) {
            std::unique_lock lock(mutex);
            entered = true;
            changed.notify_all();
            // Holds the request in flight until the test releases it. The wait gives up the mutex
            // meanwhile, so the test can take it.
            changed.wait(lock, [&] { return released; });
            return Reply::Ok(path);
        },
        kMaxBody, 2);
    int port = server.Start("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    RawClient idle(port);
    RawClient busy(port);
    busy.Send(Post("slow", ""));
    {
        std::unique_lock lock(mutex);
        // Makes sure the handler is running before Stop is called; otherwise the request might not
        // have been read yet.
        changed.wait(lock, [&] { return entered; });
    }
    auto started = std::chrono::steady_clock::now();
    // Stop has to wait for the held request, and this thread is the one that releases it, so
    // calling Stop here would block for good.
    auto stopped = std::async(std::launch::async, [&] { server.Stop(); });
    // Gives Stop time to begin while the handler is still held.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::lock_guard lock(mutex);
        // Set under the mutex, so the handler cannot miss the change between testing the flag and
        // going to sleep.
        released = true;
    }
    changed.notify_all();
    stopped.get();
    // Finishing sooner than the idle limit shows that the idle connection was dropped by Stop and
    // did not simply time out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(HttpServer::kIdleSeconds));
    // The client did not ask to close; the stopping server announces it.
    EXPECT_EQ(busy.ReadReply(), Answer("slow", "Connection: close"));
    EXPECT_TRUE(idle.Closed());
}

TEST(HttpServerStopTest, ConnectionsPastTheThreadsWaitTheirTurn) {
    HttpServer server([](const std::string& path, const std::string&) { return Reply::Ok(path); }, kMaxBody,
                      1);
    int port = server.Start("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    // Held by pointer so that the connection can be closed in the middle of the test.
    auto first = std::make_unique<RawClient>(port);
    RawClient second(port);
    first->Send(Post("first", ""));
    // This request is sent while the first connection may still hold the only thread, and must be
    // kept until that thread is free.
    second.Send(Post("second", ""));
    EXPECT_EQ(first->ReadReply(), Answer("first"));
    first.reset();  // frees the one thread
    EXPECT_EQ(second.ReadReply(), Answer("second"));
}

TEST(HttpServerStopTest, APortInUseIsRefused) {
    auto handler = [](const std::string&, const std::string&) { return Reply::Ok(""); };
    HttpServer first(handler, kMaxBody, 1);
    int port = first.Start("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    HttpServer second(handler, kMaxBody, 1);
    EXPECT_EQ(second.Start("127.0.0.1", port), -1);
    // Start reports failure as -1 and leaves the system's reason in errno.
    EXPECT_EQ(errno, EADDRINUSE);
}

}  // namespace
}  // namespace localserver_test
