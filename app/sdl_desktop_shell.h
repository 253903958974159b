#pragma once
// The window front end's desktop: SDL's clipboard and the system's URL opener (the browser for a
// web link, the mail program for "mailto:"). Needs SDL's video subsystem.

#include "platform/desktop_shell.h"

class SdlDesktopShell final : public platform::DesktopShell {
  public:
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() const override;
    bool OpenUrl(const std::string& url) override;
};
