/*
 * Scripts a fake HTTP client with rules and checks what callers see of it. A test adds rules with
 * On, posts a form, and reads the reply from the call that Post returned. Nothing is answered
 * inside Post: a call turns Done during a later Poll, so the order is script, post, poll, read.
 * When several rules fit one request, the newest one answers.
 */
#include "platform/fake_http_client.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const std::string kProcedure = "http://127.0.0.1:1/PHP/Proc.php";

TEST(FakeHttpClientTest, RecordsRequestsAndCompletesOnlyOnPoll) {
    FakeHttpClient fake;
    fake.On({}).Reply("pong");
    auto call = fake.Post(kProcedure, {{"allowedkey", "ABC"}, {"FTYPE", "TimeCheck"}});

    EXPECT_FALSE(call->Done());
    EXPECT_EQ(fake.InFlight(), 1u);
    fake.Poll();
    ASSERT_TRUE(call->Done());
    EXPECT_TRUE(call->Reply().ok);
    EXPECT_EQ(call->Reply().body, "pong");

    ASSERT_EQ(fake.Requests().size(), 1u);
    // The size is asserted first because indexing an empty list here would be undefined.
    const FakeRequest& request = fake.Requests()[0];
    EXPECT_EQ(request.url, kProcedure);
    EXPECT_EQ(request.FieldNames(), (std::vector<std::string>{"allowedkey", "FTYPE"}));
    // Field returns a pointer that is null for a name the form did not carry, so this has to stop
    // the test before the next line dereferences it.
    ASSERT_NE(request.Field("FTYPE"), nullptr);
    EXPECT_EQ(*request.Field("FTYPE"), "TimeCheck");
    EXPECT_EQ(request.Field("UserID"), nullptr);
}

TEST(FakeHttpClientTest, RulesMatchByUrlAndFieldNewestFirst) {
    FakeHttpClient fake;
    fake.On({}).Reply("default");
    fake.On({.url = "PHP/SetRank.php"}).Reply("rank");
    fake.On({.field = "FTYPE", .value = "SAVE"}).Reply("saved");
    // A rule with both a url and a field needs both to fit. LOAD sent to Other.php misses this
    // rule by url and the two before it as well, so it falls through to the default. SAVE sent to
    // SetRank.php fits two rules and gets "saved", the one added later.
    fake.On({.url = "PHP/Proc.php", .field = "FTYPE", .value = "LOAD"}).Reply("NEWUSER");

    struct Case {
        std::string url;
        Form form;
        std::string body;
    };
    const std::vector<Case> cases = {
        {kProcedure, {{"FTYPE", "TimeCheck"}}, "default"},
        {"http://h/PHP/SetRank.php", {{"FTYPE", "SETRANK"}}, "rank"},
        {kProcedure, {{"FTYPE", "SAVE"}}, "saved"},
        {"http://h/PHP/SetRank.php", {{"FTYPE", "SAVE"}}, "saved"},
        {kProcedure, {{"FTYPE", "LOAD"}}, "NEWUSER"},
        {"http://h/PHP/Other.php", {{"FTYPE", "LOAD"}}, "default"},
        {kProcedure, {{"FTYPE", "load"}}, "default"},
    };
    for (const Case& c : cases) {
        auto call = fake.Post(c.url, c.form);
        fake.Poll();
        // The message reads the first form field, so every case needs at least one.
        EXPECT_EQ(call->Reply().body, c.body) << c.url << " " << c.form[0].value;
    }
}

TEST(FakeHttpClientTest, FailuresStatusesAndUnscriptedRequests) {
    FakeHttpClient fake;
    fake.On({.field = "FTYPE", .value = "SAVE"}).Fail("connection reset");
    fake.On({.field = "FTYPE", .value = "LOAD"}).Reply("oops", 500);
    auto failed = fake.Post(kProcedure, {{"FTYPE", "SAVE"}});
    auto broken = fake.Post(kProcedure, {{"FTYPE", "LOAD"}});
    // No rule fits this request, yet it still completes on Poll: it fails with an error that
    // contains the URL.
    auto unscripted = fake.Post(kProcedure, {{"FTYPE", "VersionCheck"}});
    fake.Poll();

    EXPECT_FALSE(failed->Reply().ok);
    // A scripted failure has status 0 because no HTTP answer exists, while a 500 reply keeps its
    // status and body and is still not ok.
    EXPECT_EQ(failed->Reply().status, 0);
    EXPECT_EQ(failed->Reply().error, "connection reset");
    EXPECT_FALSE(broken->Reply().ok);
    EXPECT_EQ(broken->Reply().status, 500);
    EXPECT_EQ(broken->Reply().body, "oops");
    ASSERT_TRUE(unscripted->Done());
    EXPECT_FALSE(unscripted->Reply().ok);
    EXPECT_NE(unscripted->Reply().error.find(kProcedure), std::string::npos);
}

TEST(FakeHttpClientTest, TimesRetiresARuleSoTheOlderOneAnswersAgain) {
    FakeHttpClient fake;
    fake.On({}).Reply("later");
    // This newer rule answers once and then drops out, so of two identical posts the first fails
    // and the second reaches the older "later" rule.
    fake.On({}).Fail("first try fails").Times(1);
    auto first = fake.Post(kProcedure, {});
    auto second = fake.Post(kProcedure, {});
    fake.Poll();
    EXPECT_FALSE(first->Reply().ok);
    EXPECT_EQ(second->Reply().body, "later");
}

TEST(FakeHttpClientTest, HeldCallsNeverAnswerUntilReleased) {
    FakeHttpClient fake;
    fake.On({}).Hold();
    auto call = fake.Post(kProcedure, {{"FTYPE", "SAVE"}});
    for (int frame = 0; frame < 5; ++frame) fake.Poll();
    EXPECT_FALSE(call->Done());
    EXPECT_EQ(fake.InFlight(), 1u);

    // Release supplies the answer but does not finish the call; the next Poll does, which is why
    // Done is still false right after it.
    fake.Release({.ok = true, .status = 200, .body = "late"});
    EXPECT_FALSE(call->Done());
    fake.Poll();
    ASSERT_TRUE(call->Done());
    EXPECT_EQ(call->Reply().body, "late");
    EXPECT_EQ(fake.InFlight(), 0u);
}

TEST(FakeHttpClientTest, WaitPollsUntilDone) {
    FakeHttpClient fake;
    fake.On({}).Reply("x");
    auto answered = fake.Post(kProcedure, {});
    EXPECT_TRUE(Wait(fake, *answered, std::chrono::milliseconds(100)));
    // Being newer, the hold rule wins over the "x" reply, so this second Wait can only end by its
    // 5 ms timeout and return false.
    fake.On({}).Hold();
    auto held = fake.Post(kProcedure, {});
    EXPECT_FALSE(Wait(fake, *held, std::chrono::milliseconds(5)));
}

}  // namespace
}  // namespace platform
