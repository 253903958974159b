// The local account standing in for the platform sign-in: made once and kept, or given by settings.

#include "platform/local_sign_in.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_io.h"
#include "tests/support/test_folder.h"

namespace {

// Each test passes a name of its own, which keeps their account files apart.
std::filesystem::path FreshFolder(const std::string& name) {
    return testsupport::FreshArea("local-sign-in-" + name);
}

TEST(LocalSignIn, TheAccountIsMadeOnceAndKeptAcrossRuns) {
    const auto folder = FreshFolder("kept");
    auto first = platform::LocalSignIn::Open(folder);
    ASSERT_TRUE(first.Ok()) << first.Error();
    EXPECT_TRUE(first.Value().UserId().empty()) << "no id before signing in";
    // Starts as true so that the false expected below can only have come from the callback.
    bool reported = true;
    first.Value().Authenticate([&](bool success) { reported = success; });
    EXPECT_FALSE(reported) << "refused before the service is set up";
    EXPECT_FALSE(first.Value().isAuthenticated());
    // Authenticate succeeds only once this has run; the same call was refused just above.
    first.Value().Initialize();
    first.Value().Authenticate([&](bool success) { reported = success; });
    EXPECT_TRUE(reported);
    EXPECT_TRUE(first.Value().isAuthenticated());
    const std::string id = first.Value().UserId();
    EXPECT_FALSE(id.empty());

    // Opening the same folder again plays the next run: the id must come from the kept file, not
    // be made anew.
    auto second = platform::LocalSignIn::Open(folder);
    ASSERT_TRUE(second.Ok()) << second.Error();
    second.Value().Initialize();
    // An empty callback is allowed; the outcome is read from the account instead.
    second.Value().Authenticate({});
    EXPECT_EQ(second.Value().UserId(), id);
    // Signing out hides the id as well as clearing the signed-in state.
    second.Value().SignOut();
    EXPECT_FALSE(second.Value().isAuthenticated());
    EXPECT_TRUE(second.Value().UserId().empty());
}

TEST(LocalSignIn, AKeptFileThatDoesNotReadGivesANewAccount) {
    // Covers an empty file, text that is not JSON, an empty id, an id of the wrong type and a top
    // level that is not an object. Open succeeds for each of them, and the account gets an id and
    // the default nickname.
    for (const char* text : {"", "not json", "{\"id\":\"\"}", "{\"id\":7}", "[1,2]"}) {
        SCOPED_TRACE(text);
        const auto folder = FreshFolder("bad");
        ASSERT_TRUE(platform::WriteFileAtomically(folder / platform::LocalSignIn::kAccountFile, text).Ok());
        auto account = platform::LocalSignIn::Open(folder);
        ASSERT_TRUE(account.Ok()) << account.Error();
        account.Value().Initialize();
        account.Value().Authenticate({});
        EXPECT_FALSE(account.Value().UserId().empty());
        EXPECT_EQ(account.Value().UserName(), platform::LocalSignIn::kDefaultNickname);
    }
}

TEST(LocalSignIn, SettingsNameTheAccountWithoutTouchingTheFolder) {
    const auto folder = FreshFolder("settings");
    auto account = platform::LocalSignIn::Open(folder, "player-99", "Mina");
    ASSERT_TRUE(account.Ok());
    account.Value().Initialize();
    account.Value().Authenticate({});
    EXPECT_EQ(account.Value().UserId(), "player-99");
    EXPECT_EQ(account.Value().UserName(), "Mina");
    // An id given by settings must not be written down, or a later run without those settings
    // could pick it up as the kept account.
    EXPECT_FALSE(std::filesystem::exists(folder / platform::LocalSignIn::kAccountFile));
}

}  // namespace
