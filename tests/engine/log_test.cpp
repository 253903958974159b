/*
 * A test sink collects messages in a vector, and a capture nested inside it must keep its own
 * messages out of that sink.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, CaptureSeesEveryLevelAndRestoresTheSink) {
    std::vector<std::string> outer;
    Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view m) { outer.emplace_back(m); });
    {
        LogCapture capture;
        Log::SetMinimumLevel(LogLevel::Debug);
        Log::Debug("quiet detail");
        Log::Error("There's no active Dialog object");
        EXPECT_TRUE(capture.Contains("Dialog", LogLevel::Error));
        EXPECT_FALSE(capture.Contains("quiet", LogLevel::Warning));
        EXPECT_EQ(capture.Count(LogLevel::Debug), 1);
        Log::SetMinimumLevel(LogLevel::Info);
    }
    Log::Info("after");
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
    // The sink's lambda refers to outer, so it must be replaced before that vector goes out of
    // scope.
    Log::SetSink(std::move(previous));
}

}  // namespace
}  // namespace engine
