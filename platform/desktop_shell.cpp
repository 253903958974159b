/*
 * Keeps each opened link whole in a list but logs it cut at the query.
 */
#include "platform/desktop_shell.h"

namespace platform {

std::string_view DesktopShell::WithoutQuery(std::string_view url) {
    // Without a '?' find returns npos, which keeps the whole url.
    return url.substr(0, url.find('?'));
}

bool StandInDesktopShell::OpenUrl(const std::string& url) {
    opened_.push_back(url);
    if (log_) log_("no desktop to open " + std::string(WithoutQuery(url)));
    return true;
}

}  // namespace platform
