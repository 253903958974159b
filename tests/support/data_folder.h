#pragma once
// A copy of the game's data folder with its table dump changed, for a game or a local server that
// reads its resources from there.

#include <filesystem>
#include <functional>

#include "platform/json.h"

namespace testsupport {

// Copies data/ into `folder` and rewrites the copy's tables.json through `cut`; returns `folder`.
std::filesystem::path DataFolderWith(const std::filesystem::path& folder,
                                     const std::function<void(platform::Json&)>& cut);

}  // namespace testsupport
