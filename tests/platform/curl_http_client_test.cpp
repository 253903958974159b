/*
 * Runs the HTTP client against real loopback sockets: a cpp-httplib server where an answer is
 * wanted, and a socket that listens but never accepts where none is. Post starts a request and
 * returns a shared call, Poll and Wait move it along, and the reply is read once the call is done.
 * Handlers run on the server's threads and may write to locals of the test, which reads them only
 * after the reply has come in. A reply has ok false both for an HTTP error and for a failed
 * transfer; status 0 marks the latter.
 */
#include "platform/curl_http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr milliseconds kShortTimeout{1000};
// Longer than kShortTimeout, so a request that nobody answers ends through the client's own time
// limit and not because the test stops waiting.
constexpr seconds kWaitLimit{10};

// A cpp-httplib server on a free loopback port, run on its own thread for one test.
class LoopbackServer {
  public:
    LoopbackServer() {
        // Bound on the test's thread before the server thread starts, so port_ is set before Url()
        // can be called and is not written again.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackServer() {
        // stop() makes listen_after_bind() return. Without it the join would wait forever, and
        // without the join the destructor of a running std::thread would end the process.
        server_.stop();
        thread_.join();
    }
    // The server is already running when tests add handlers here, so each handler must be in place
    // before the first request for its path.
    httplib::Server& Server() { return server_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A bound, listening loopback socket that never accepts: connections open and nothing answers.
class SilentSocket {
  public:
    SilentSocket() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        address.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 4);
        // Only after bind does the socket have its port. getsockname writes it into the address in
        // network byte order, hence the ntohs.
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentSocket() { Close(); }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        // Makes a second call harmless: a test may close early and the destructor calls Close()
        // again, when the same descriptor number could already belong to something else.
        fd_ = -1;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// Returns a copy, so the reply outlives the call. The wait is checked with EXPECT because ASSERT
// needs a function that returns void.
HttpReply PostAndWait(CurlHttpClient& client, const std::string& url, const Form& form) {
    auto call = client.Post(url, form);
    EXPECT_TRUE(Wait(client, *call, kWaitLimit));
    return call->Reply();
}

TEST(CurlHttpClientTest, ServerReceivesFieldsInOrderAndIntact) {
    LoopbackServer server;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> parsed;
    server.Server().Post("/PHP/x.php", [&](const httplib::Request& request, httplib::Response& response) {
        body = request.body;
        contentType = request.get_header_value("Content-Type");
        // cpp-httplib keeps the parameters in a multimap sorted by name, so the order sent is lost
        // here. The raw body proves the order, and the parsed pairs are compared sorted.
        for (const auto& [name, value] : request.params) parsed.emplace_back(name, value);
        response.set_content("OK", "text/plain");
    });

    // "zeta" comes first to show that fields are not sorted. The others put a space, +, /, =, &,
    // %, non-ASCII text and an empty value into the form.
    const Form form = {
        {"zeta", "last name first"}, {"allowed key", "a+b/c=="}, {"한글", "안녕 세상"}, {"empty", ""},
        {"amp&eq=", "%25 ~-._"},
    };
    CurlHttpClient client(kShortTimeout);
    const HttpReply reply = PostAndWait(client, server.Url("/PHP/x.php"), form);

    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "OK");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // A space is sent as %20 and not as +, and a real + as %2B, so the two cannot be mixed up.
    // Each UTF-8 byte is escaped by itself, so one Korean syllable takes three escapes, while ~ -
    // . and _ stay as they are.
    EXPECT_EQ(body,
              "zeta=last%20name%20first&allowed%20key=a%2Bb%2Fc%3D%3D&%ED%95%9C%EA%B8%80="
              "%EC%95%88%EB%85%95%20%EC%84%B8%EC%83%81&empty=&amp%26eq%3D=%2525%20~-._");
    // The server's own form decoder gives back every name and value unchanged.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const FormField& field : form) expected.emplace_back(field.name, field.value);
    std::sort(expected.begin(), expected.end());
    std::sort(parsed.begin(), parsed.end());
    EXPECT_EQ(parsed, expected);
}

TEST(CurlHttpClientTest, ReplyIsReadAsUtf8Text) {
    LoopbackServer server;
    server.Server().Post("/text", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("보상 \xFF ok", "text/plain; charset=utf-8");
    });
    CurlHttpClient client(kShortTimeout);
    const HttpReply reply = PostAndWait(client, server.Url("/text"), {});
    ASSERT_TRUE(reply.ok) << reply.error;
    // The stray byte \xFF becomes U+FFFD, and the text around it is kept.
    EXPECT_EQ(reply.body, "보상 \xEF\xBF\xBD ok");
}

TEST(CurlHttpClientTest, ServerErrorStatusIsAFailureThatKeepsTheBody) {
    LoopbackServer server;
    server.Server().Post("/broken", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("NewUserDataSave", "text/plain");
    });
    CurlHttpClient client(kShortTimeout);
    const HttpReply reply = PostAndWait(client, server.Url("/broken"), {{"FTYPE", "SAVE"}});
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "NewUserDataSave");
    EXPECT_NE(reply.error.find("500"), std::string::npos) << reply.error;
}

TEST(CurlHttpClientTest, ClosedPortIsATransportFailure) {
    // Opened only to get a port number. Once the socket is closed nothing should listen there, so
    // the connection is refused without waiting for the time limit.
    SilentSocket socket;
    const std::string url = socket.Url();
    socket.Close();
    CurlHttpClient client(kShortTimeout);
    const HttpReply reply = PostAndWait(client, url, {{"FTYPE", "TimeCheck"}});
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
}

TEST(CurlHttpClientTest, ServerThatNeverAnswersFailsAfterTheTimeOut) {
    // The system completes the handshake for a listening socket even if nobody accepts. The
    // connection therefore succeeds, and the limit has to cover the wait for the answer too.
    SilentSocket socket;
    CurlHttpClient client(kShortTimeout);
    auto call = client.Post(socket.Url(), {{"FTYPE", "TimeCheck"}});
    // One Poll moves the transfer along but must not block until it ends, so the call is still
    // open afterwards.
    client.Poll();
    EXPECT_FALSE(call->Done());
    ASSERT_TRUE(Wait(client, *call, kWaitLimit));
    EXPECT_FALSE(call->Reply().ok);
    EXPECT_EQ(call->Reply().status, 0);
    EXPECT_NE(call->Reply().error.find("no answer within 1000 ms"), std::string::npos) << call->Reply().error;
}

TEST(CurlHttpClientTest, SeveralCallsInFlightEachGetTheirOwnReply) {
    LoopbackServer server;
    server.Server().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_param_value("n"), "text/plain");
    });
    CurlHttpClient client(kShortTimeout);
    std::vector<std::shared_ptr<HttpCall>> calls;
    for (int n = 0; n < 3; ++n) calls.push_back(client.Post(server.Url("/echo"), {{"n", std::to_string(n)}}));
    // Calls count as in flight from Post on, before any Poll or Wait.
    EXPECT_EQ(client.InFlight(), 3u);
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(Wait(client, *calls[n], kWaitLimit));
        // Each body carries the number its own request sent, so swapped replies would show,
        // whichever transfer ends first.
        EXPECT_EQ(calls[n]->Reply().body, std::to_string(n));
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

// The client keeps finished transfers and calls for the next requests: a call its caller still holds
// keeps its reply, and nothing of one request or reply shows in the next.
TEST(CurlHttpClientTest, LaterRequestsLeaveHeldRepliesAloneAndCarryNothingOver) {
    LoopbackServer server;
    server.Server().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body, "text/plain");
    });
    CurlHttpClient client(kWaitLimit);
    const auto post = [&](const std::string& path, const std::string& text) {
        auto call = client.Post(server.Url(path), {{"t", text}});
        EXPECT_TRUE(Wait(client, *call, kWaitLimit));
        return call;
    };
    // A long reply, a failed one and a short one in turn: a buffer or error text not reset between
    // requests would leave a tail of x or the 404 in the reply "t=b".
    const std::string longText(6000, 'x');
    const auto held = post("/echo", longText);
    const auto failed = post("/missing", "a");
    const auto shortOne = post("/echo", "b");
    EXPECT_EQ(held->Reply().body, "t=" + longText);
    EXPECT_FALSE(failed->Reply().ok);
    EXPECT_EQ(failed->Reply().error, "HTTP status 404");
    EXPECT_TRUE(shortOne->Reply().ok);
    EXPECT_EQ(shortOne->Reply().body, "t=b");

    // Many at once, then one after another with every call let go.
    std::vector<std::shared_ptr<HttpCall>> calls;
    for (int n = 0; n < 6; ++n) calls.push_back(client.Post(server.Url("/echo"), {{"n", std::to_string(n)}}));
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(Wait(client, *calls[n], kWaitLimit));
        EXPECT_EQ(calls[n]->Reply().body, "n=" + std::to_string(n)) << calls[n]->Reply().error;
    }
    // Lets go of these six calls, so the client is free to use them again. `held` is kept, and its
    // reply must survive the requests that follow.
    calls.clear();
    for (const std::string text : {"ccc", "", "dd"}) {
        // The reply is copied before the temporary pointer to the call goes away at the end of the
        // statement.
        const HttpReply reply = post("/echo", text)->Reply();
        EXPECT_TRUE(reply.ok) << reply.error;
        EXPECT_EQ(reply.body, "t=" + text);
    }
    EXPECT_EQ(held->Reply().body, "t=" + longText);
}

TEST(CurlHttpClientTest, ClosingTheClientCompletesCallsInFlight) {
    SilentSocket socket;
    // Declared outside the block so that it outlives the client. Closing the client must finish
    // the call with a failure, or a holder of it would wait for Done() forever.
    std::shared_ptr<HttpCall> call;
    {
        CurlHttpClient client(kShortTimeout);
        call = client.Post(socket.Url(), {});
        client.Poll();
    }
    ASSERT_TRUE(call->Done());
    EXPECT_FALSE(call->Reply().ok);
}

TEST(CurlHttpClientTest, UrlsOtherThanHttpAreRefused) {
    CurlHttpClient client(kShortTimeout);
    // libcurl can also read file: URLs, so a body here would mean that a local file was returned
    // as a reply.
    const HttpReply reply = PostAndWait(client, "file:///etc/passwd", {});
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.body.empty());
}

}  // namespace
}  // namespace platform
