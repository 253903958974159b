#pragma once
// A localized text looked up again only when the language changes, for labels written every frame or
// every hit.

#include <string>
#include <string_view>

class LocalizedLabel {
  public:
    explicit LocalizedLabel(std::string_view key) : key_(key) {}

    // The key's text in the current language.
    const std::string& Text();

  private:
    std::string_view key_;
    std::string text_;
    std::string language_;
};
