/*
 * Reads whole files and writes them by way of a temporary neighbour. Both atomic writers create
 * the parent folder, let WriteTemporary() fill and flush a new file, then give it the final name
 * with rename() or link() and sync the folder. AppendToFile() skips the temporary and writes
 * straight to the end of the target. Error texts of system calls come from errno, so they are
 * built before any cleanup call.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

std::string SystemError(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

Status EnsureParentFolder(const fs::path& path) {
    // A bare file name has no parent and needs no folder.
    if (!path.has_parent_path()) return {};
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return Fail("cannot create folder " + path.parent_path().string() + ": " + error.message());
    return {};
}

// Writes every byte, retrying short writes.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        // A signal can interrupt write() before any byte went out; the same bytes are then tried
        // again. A result of 0 counts as a failure, which keeps the loop from spinning.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new, flushed file with a name no other writer uses, beside `path`.
Result<fs::path> WriteTemporary(const fs::path& path, std::string_view contents) {
    static std::atomic<unsigned> counter{0};
    fs::path temporary = path;
    // The process id tells processes apart and the counter tells calls within one apart, giving
    // names such as "save.tmp.412.0".
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (fd < 0) return Fail(SystemError("cannot create", temporary));
    // The contents must reach the disk before the caller gives the file its final name; otherwise
    // a crash could leave that name on incomplete data.
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    // Built now because close() and unlink() below may overwrite errno.
    const std::string error = written ? "" : SystemError("cannot write", temporary);
    ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        return Fail(error);
    }
    return temporary;
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Result<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(SystemError("cannot open", path));
    std::ostringstream contents;
    // An empty file makes this insertion set the fail bit of `contents`, not of `file`, so it
    // still reads as "".
    contents << file.rdbuf();
    if (file.bad()) return Fail(SystemError("cannot read", path));
    return contents.str();
}

Status WriteFileAtomically(const fs::path& path, std::string_view contents) {
    if (Status folder = EnsureParentFolder(path); !folder) return folder;
    Result<fs::path> temporary = WriteTemporary(path, contents);
    if (!temporary) return Fail(temporary.Error());
    if (::rename(temporary.Value().c_str(), path.c_str()) != 0) {
        const std::string error = SystemError("cannot replace", path);
        ::unlink(temporary.Value().c_str());
        return Fail(error);
    }
    SyncFolder(path);
    return {};
}

Result<bool> CreateFileAtomically(const fs::path& path, std::string_view contents) {
    if (Status folder = EnsureParentFolder(path); !folder) return Fail(folder.Error());
    Result<fs::path> temporary = WriteTemporary(path, contents);
    if (!temporary) return Fail(temporary.Error());
    // link() never replaces an existing file, so of two first runs only one id is kept.
    const bool linked = ::link(temporary.Value().c_str(), path.c_str()) == 0;
    // An existing file is a normal outcome here, not an error. errno has to be tested before
    // unlink() can change it.
    const bool exists = !linked && errno == EEXIST;
    const std::string error = linked || exists ? "" : SystemError("cannot create", path);
    ::unlink(temporary.Value().c_str());
    if (!error.empty()) return Fail(error);
    if (linked) SyncFolder(path);
    return linked;
}

Status AppendToFile(const fs::path& path, std::string_view contents) {
    if (Status folder = EnsureParentFolder(path); !folder) return folder;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode);
    if (fd < 0) return Fail(SystemError("cannot open", path));
    const bool written = WriteAll(fd, contents);
    const std::string error = written ? "" : SystemError("cannot write", path);
    ::close(fd);
    if (!written) return Fail(error);
    return {};
}

}  // namespace platform
