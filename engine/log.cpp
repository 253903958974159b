/*
 * Passes messages at or above a minimum level to one replaceable sink. LogCapture swaps in a sink
 * that stores entries and puts the previous one back when destroyed, so nested captures must end
 * in reverse order.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {
namespace {

void StderrSink(LogLevel level, std::string_view message) {
    // The view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

Log::Sink& CurrentSink() {
    // Built on first use, so logging works even from another file's static initializer.
    static Log::Sink sink = StderrSink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enum, cast from a number.
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < MinimumLevel()) return;
    CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // An empty std::function would throw when called, so stderr takes its place.
    CurrentSink() = sink ? std::move(sink) : Sink(StderrSink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text, LogLevel atLeast) const {
    for (const Entry& e : entries_) {
        if (e.level >= atLeast && e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const Entry& e : entries_) n += e.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
