/*
 * Gives the game's calendar and the server one shared moment: a start fixed at construction plus
 * the time elapsed since. The elapsed part comes from the steady clock, or in a stepped run from
 * the value the ticker stores each frame. The ticker also has the time written to the folder at
 * intervals, and the next run's constructor reads it back.
 */
#include "app/run_clock.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "engine/log.h"
#include "engine/time.h"

namespace {

using std::chrono::system_clock;

// As a stream makes a file: read and write for all, less the process's mask.
constexpr mode_t kFileMode = 0666;

// The time a run on the folder reached, or none when no run kept one (or the file does not read).
std::optional<system_clock::time_point> KeptTime(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::string text;
    std::getline(in, text);
    int64_t micros = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), micros);
    // The number must fill the whole first line, so an empty file or trailing characters count as
    // unreadable.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("run clock: " + file.string() +
                             " does not hold a time; the wall clock's is used");
        return std::nullopt;
    }
    return system_clock::time_point(
        std::chrono::duration_cast<system_clock::duration>(std::chrono::microseconds(micros)));
}

}  // namespace

// Both starts are moved by the same lead. With a kept time of 10:05 and a system time of 10:00,
// the UTC and the local start each go five minutes ahead; an older kept time changes nothing.
RunClock::RunClock(const platform::CalendarClock& system, std::filesystem::path folder, bool stepped)
    : file_(std::move(folder) / kFileName),
      stepped_(stepped),
      startUtc_(system_clock::now()),
      startWall_(std::chrono::steady_clock::now()),
      utcOffsetSeconds_(system.UtcOffsetSeconds()) {
    system_clock::duration ahead{};
    if (const auto kept = KeptTime(file_); kept && *kept > startUtc_) ahead = *kept - startUtc_;
    startUtc_ += ahead;
    startLocal_ = system.Now().AddSeconds(std::chrono::duration_cast<std::chrono::seconds>(ahead).count());
}

system_clock::duration RunClock::Elapsed() const {
    if (!stepped_)
        return std::chrono::duration_cast<system_clock::duration>(std::chrono::steady_clock::now() -
                                                                  startWall_);
    // Relaxed order is enough: this one number is shared between threads, and the other members
    // are not changed after construction.
    const std::chrono::duration<double> seconds(elapsed_.load(std::memory_order_relaxed));
    return std::chrono::duration_cast<system_clock::duration>(seconds);
}

platform::DateTime RunClock::Now() const {
    return startLocal_.AddSeconds(std::chrono::duration_cast<std::chrono::seconds>(Elapsed()).count());
}

system_clock::time_point RunClock::ServerNow() const {
    return startUtc_ + Elapsed();
}

void RunClock::Keep() const {
    const int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(ServerNow().time_since_epoch()).count();
    // Room for 19 digits and a sign, the longest int64_t. to_chars adds no terminating zero, so
    // the length goes along to write.
    char text[std::numeric_limits<int64_t>::digits10 + 2];
    const auto length = static_cast<size_t>(std::to_chars(text, text + sizeof text, micros).ptr - text);
    // Plain system calls: the clock is kept every minute of play, and this makes nothing on the heap.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    // A short write counts as a failure too; either way the run goes on with only a warning.
    const bool written = fd >= 0 && ::write(fd, text, length) == static_cast<ssize_t>(length);
    if (fd >= 0) ::close(fd);
    if (!written) engine::Log::Warning("run clock: cannot write " + file_.string());
}

void RunClockTicker::Update() {
    if (clock == nullptr) return;
    // Set before Keep, so that the time written includes this frame.
    clock->SetElapsed(engine::Time::unscaledTime());
    sinceKept_ += engine::Time::unscaledDeltaTime();
    if (sinceKept_ < kKeepSeconds) return;
    sinceKept_ = 0;
    clock->Keep();
}
