#pragma once
// The desktop front end: a resizable portrait window that shows the game and feeds it wall-clock
// frames, mouse and touch taps (held until released), drags and the wheel, the back key (Esc), and the
// pause notice when the window loses its focus or is minimised (and again when it comes back). The game
// copies to the system clipboard and opens links through it.

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/game_world.h"

class SceneRenderer;
class SdlAudioBackend;
class SdlDesktopShell;
class TextPainter;

class DesktopWindow {
public:
    // What a window shows other than the game (the table viewer): its scene, when it asks to close,
    // and its clean end; the game also takes the pause notice and the desktop (empty for others).
    struct Shown {
        engine::Scene& scene;
        std::function<bool()> quitRequested;
        std::function<void()> shutdown;
        std::function<void(bool)> pause = {};
        std::function<void(platform::DesktopShell*)> useDesktop = {};
    };

    explicit DesktopWindow(GameWorld& world);
    explicit DesktopWindow(Shown shown);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window, its renderer and the sound; false (logged) when there is no display.
    bool Open();
    // One frame: the window's events, the game's frame (the wall time since the last step unless a
    // step is given) and the drawing. False once the window was closed.
    bool Step(std::optional<float> seconds = std::nullopt);
    // Opens, steps at the target frame rate until closed, ends the game cleanly; the exit code.
    int Run();

    SDL_Window* window() const { return window_; }

private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    // A point of the window (in window units) on the canvas.
    engine::Vector2 CanvasPoint(SDL_Point windowPoint) const;
    // A touch's normalised place in the window, in window units.
    SDL_Point FingerPoint(float x, float y) const;

    Shown shown_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlAudioBackend> audio_;
    std::unique_ptr<SdlDesktopShell> desktop_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<SceneRenderer> painter_;
    uint64_t lastCounter_ = 0;
    bool open_ = false;
};
