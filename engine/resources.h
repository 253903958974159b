#pragma once
// Text resources by name from the data folder (the repository's data/ unless set otherwise). A name is a
// path inside the folder, with or without its extension ("LocalizationText" finds LocalizationText.xml).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
  public:
    static void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    static const std::filesystem::path& folder() { return folder_; }
    // The file's text, or nullopt (logged) when there is none or the name leaves the folder.
    static std::optional<std::string> LoadText(std::string_view name);

  private:
    static std::filesystem::path folder_;
};

}  // namespace engine
