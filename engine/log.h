#pragma once
// The engine's one log: levels, a replaceable sink (stderr by default), and a capture for tests.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; an empty sink restores the stderr sink. Returns the previous one.
    static Sink SetSink(Sink sink);
    // Messages below this level are dropped before they reach the sink (default Info).
    static void SetMinimumLevel(LogLevel level);
};

// Collects every log line while alive (all levels), then restores the previous sink.
class LogCapture {
  public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    // True when some line of at least this level contains the text.
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Debug) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<Entry> entries_;
    Log::Sink previous_;
};

}  // namespace engine
