#pragma once
// Whole-file reads and crash-safe writes for the small files kept in the data folder.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

Result<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`: a crash at
// any point leaves either the old file or the new one, never a torn mix. Creates missing folders.
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Like WriteFileAtomically, but only when `path` does not exist yet; returns false (and writes
// nothing) when another writer created it first.
Result<bool> CreateFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Appends at the end of the file as it is at the time of writing (O_APPEND), so lines of several
// writers never overwrite each other. Creates missing folders.
Status AppendToFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace platform
