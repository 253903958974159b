/*
 * Plants faults in a running server through InjectFault and checks what clients then receive: a
 * fixed body, a bare HTTP error or a late answer. A fault is keyed by operation name or by
 * endpoint path and stays in force until it is cleared. SaveOne and Load use the same player key,
 * so a save that got past its fault would show in the next load.
 */
#include "server_fixture.h"

#include <future>
#include <thread>

namespace localserver_test {
namespace {

using localserver::Fault;
using std::chrono::milliseconds;

class FaultInjectionTest : public ServerFixture {
  protected:
    HttpReply SaveOne() { return Save("device-1", "aes-1", Envelope("device-1", "aes-1")); }
    std::string Load() { return Procedure("LOAD", {{"AES_UserID", "aes-1"}}).body; }
};

TEST_F(FaultInjectionTest, AnInjectedReplyReplacesTheOperationAndChangesNothing) {
    const struct {
        const char* operation;
        Fault fault;
        int status;
        const char* body;
    } cases[] = {
        {"SAVE", Fault::Answer("SERVERFIX_until 10:00_"), 200, "SERVERFIX_until 10:00_"},
        {"SAVE", Fault::Answer("SessionExpire"), 200, "SessionExpire"},
        {"SAVE", Fault::Answer("\x01garbage{"), 200, "\x01garbage{"},
        {"SAVE", Fault::HttpError(), 500, ""},
        {"SAVE", Fault::HttpError(503), 503, ""},
    };
    for (const auto& c : cases) {
        // Each case takes the place of the fault set before it, with no clear in between.
        Server().InjectFault(c.operation, c.fault);
        HttpReply reply = SaveOne();
        EXPECT_EQ(reply.status, c.status) << c.body;
        EXPECT_EQ(reply.body, c.body);
        // NEWUSER means nothing is stored for aes-1, so the faulted save never reached the data.
        EXPECT_EQ(Load(), "NEWUSER") << c.body;
    }
    // Other operations are untouched; clearing restores the real answer.
    EXPECT_EQ(Procedure("TimeCheck").body, "261230090000");
    Server().ClearFault("SAVE");
    EXPECT_EQ(SaveOne().body, "NewUserDataSave");
}

TEST_F(FaultInjectionTest, FaultsByPathCoverTheOtherEndpoints) {
    Server().InjectFault("PHP/SearchID.php", Fault::Answer("true"));
    Server().InjectFault("PHP/DB_PARSE/DB.php", Fault::HttpError());
    EXPECT_EQ(Post("PHP/SearchID.php", {{"AES_UserID", "nobody"}}).body, "true");
    EXPECT_EQ(Post("PHP/DB_PARSE/DB.php", {}).status, 500);
    Server().ClearFaults();
    EXPECT_EQ(Post("PHP/SearchID.php", {{"AES_UserID", "nobody"}}).body, "false");
    EXPECT_EQ(Post("PHP/DB_PARSE/DB.php", {}).status, 200);
}

// The access word is checked before the fault applies: the reply is 403, not the planted text with
// 200.
TEST_F(FaultInjectionTest, WithoutTheAccessWordAFaultDoesNotAnswer) {
    Server().InjectFault("TimeCheck", Fault::Answer("UdateReqire"));
    EXPECT_EQ(PostRaw(ProcedurePath(), {{"allowedkey", "WRONGWORDXX"}, {"FTYPE", "TimeCheck"}}).status, 403);
}

TEST_F(FaultInjectionTest, ADelayedReplyComesLateAndThenHandlesTheRequest) {
    Server().InjectFault("SAVE", Fault::Delay(milliseconds(300)));
    httplib::Client impatient(localserver::LocalServer::kHost, Server().Port());
    impatient.set_read_timeout(std::chrono::milliseconds(50));
    Fields form{{"allowedkey", kAccessWord},
                {"FTYPE", "SAVE"},
                {"USERDATA", Envelope("device-1", "aes-1")},
                {"AES_UserID", "aes-1"}};
    // The client gives up after 50 ms while the fault holds the reply for 300 ms, so the result is
    // empty. The next save uses another player because this request may still be carried out after
    // its wait.
    auto result = impatient.Post(("/" + ProcedurePath()).c_str(), EncodeForm(form),
                                 "application/x-www-form-urlencoded");
    EXPECT_FALSE(result);

    // A patient client gets the real answer once the wait is over.
    EXPECT_EQ(Save("device-2", "aes-2", Envelope("device-2", "aes-2")).body, "NewUserDataSave");
}

TEST_F(FaultInjectionTest, StoppingTheServerEndsALongDelay) {
    Server().InjectFault("TimeCheck", Fault::Delay(std::chrono::hours(1)));  // cut to the longest wait
    // Procedure blocks until a reply comes, so it runs on its own thread and leaves this one free
    // to call Stop.
    auto waiting = std::async(std::launch::async, [this] { return Procedure("TimeCheck"); });
    // Give the request time to reach the server. Uncancelled, the wait would run out after a
    // minute and the request would then be answered 200.
    std::this_thread::sleep_for(milliseconds(500));
    Server().Stop();
    HttpReply reply = waiting.get();
    // The 500 shows that Stop cut the wait short.
    EXPECT_EQ(reply.status, 500);
    EXPECT_FALSE(Server().IsRunning());
}

}  // namespace
}  // namespace localserver_test
