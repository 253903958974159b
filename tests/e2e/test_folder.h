#pragma once
// A fresh, empty folder "e2e-NAME" for one end-to-end test under the build's test area; it stays after.

#include <filesystem>
#include <string>

#include "tests/support/test_folder.h"

namespace e2e {

using testsupport::TestRoot;

inline std::filesystem::path FreshFolder(const std::string& name) {
    return testsupport::FreshArea("e2e-" + name);
}

}  // namespace e2e
