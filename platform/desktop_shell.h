#pragma once
// What the game hands to the desktop it runs on: a text for the clipboard, and a link or a mail
// address to open in the system's browser or mail program. The stand-in serves runs without a
// desktop (headless, screenshots, tests): it keeps the copied text and the links, and logs each link
// it was asked to open instead of opening it.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class DesktopShell {
  public:
    virtual ~DesktopShell() = default;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() const = 0;
    // False when the desktop could not open it (logged).
    virtual bool OpenUrl(const std::string& url) = 0;

    // The link without its query ("mailto:a@b.c" of "mailto:a@b.c?body=..."): what a log line may show
    // of a link whose query carries the player's id.
    static std::string_view WithoutQuery(std::string_view url);
};

class StandInDesktopShell final : public DesktopShell {
  public:
    using LogLine = std::function<void(const std::string&)>;
    explicit StandInDesktopShell(LogLine log = {}) : log_(std::move(log)) {}

    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string ClipboardText() const override { return clipboard_; }
    // Logs the call and keeps the link; true.
    bool OpenUrl(const std::string& url) override;
    const std::vector<std::string>& OpenedUrls() const { return opened_; }

  private:
    LogLine log_;
    std::string clipboard_;
    std::vector<std::string> opened_;
};

}  // namespace platform
