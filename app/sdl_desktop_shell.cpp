/*
 * Passes clipboard and link requests on to SDL, logging a warning when a copy or an open fails.
 */
#include "app/sdl_desktop_shell.h"

#include <SDL.h>

#include "engine/log.h"

void SdlDesktopShell::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        engine::Log::Warning(std::string("cannot copy to the clipboard: ") + SDL_GetError());
}

std::string SdlDesktopShell::ClipboardText() const {
    // SDL allocates this string, so it is copied and then released with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string copied = text != nullptr ? text : "";
    SDL_free(text);
    return copied;
}

bool SdlDesktopShell::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Warning("cannot open " + std::string(WithoutQuery(url)) + ": " + SDL_GetError());
    return false;
}
