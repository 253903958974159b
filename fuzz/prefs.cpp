// The preferences file as the device kept it, loaded and written back.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "fuzz/fuzz_input.h"

namespace {

std::filesystem::path Folder() {
    // The process id keeps fuzzers running in parallel out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("idlethrow-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = Folder();
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    // Emptied for each input, so a file saved during an earlier run cannot affect this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Open reads it.
    std::ofstream(folder / engine::PlayerPrefs::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::PlayerPrefs::Open(folder);
    engine::PlayerPrefs::SetInt("fuzz", 1);
    (void)engine::PlayerPrefs::Save();
    // Loads again from the same folder, so the result of the save goes through the reader too.
    engine::PlayerPrefs::Open(folder);
    return 0;
}
