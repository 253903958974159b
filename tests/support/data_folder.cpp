/*
 * Copies over what the folder already holds, so a reused folder gets a fresh table dump before
 * `cut` edits it.
 */
#include "tests/support/data_folder.h"

#include <fstream>

namespace testsupport {

std::filesystem::path DataFolderWith(const std::filesystem::path& folder,
                                     const std::function<void(platform::Json&)>& cut) {
    const std::filesystem::path source = std::filesystem::path(IDLETHROW_SOURCE_DIR) / "data";
    std::filesystem::copy(source, folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::ifstream in(folder / "tables.json");
    platform::Json dump = platform::Json::parse(in);
    in.close();
    cut(dump);
    // The temporary stream closes when this statement ends, so the rewritten dump is complete
    // before the path is returned.
    std::ofstream(folder / "tables.json") << dump.dump(1);
    return folder;
}

}  // namespace testsupport
