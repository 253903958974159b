/*
 * Shows a scene in an SDL window and turns SDL events into engine input. Open builds the display,
 * sound and painters; after that each Step drains the events, advances the scene by one frame,
 * draws and presents it, and Run repeats Step until it returns false. What is shown is reached
 * only through the Shown record's scene and callbacks, so the same loop serves the game and other
 * scenes. Mouse and finger positions both go through CanvasPoint, so they reach the input in
 * canvas units. A close event or the shown side's quit request clears open_, which ends the loop.
 */
#include "app/desktop_window.h"

#include <algorithm>

#include "app/scene_renderer.h"
#include "app/sdl_audio_backend.h"
#include "app/sdl_desktop_shell.h"
#include "app/text_painter.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"

namespace {

constexpr int kStartWidth = 450;
constexpr int kStartHeight = 800;
constexpr float kLongestFrame = 0.25f;  // after a stall the game steps at most this far

}  // namespace

// The callbacks hold the world by reference, so the world must outlive the window; the destructor
// still calls useDesktop.
DesktopWindow::DesktopWindow(GameWorld& world)
    : DesktopWindow(Shown{world.scene(), [&world] { return world.quitRequested(); }, [&world] { world.Shutdown(); },
                          [&world](bool paused) { world.Pause(paused); },
                          [&world](platform::DesktopShell* desktop) { world.UseDesktop(desktop); }}) {}

DesktopWindow::DesktopWindow(Shown shown) : shown_(std::move(shown)) {}

// Takes things down roughly in reverse of Open, and also copes with an Open that stopped halfway,
// as null parts are skipped. The game and the audio engine were given plain pointers to desktop_
// and audio_, so they are told to let go before those objects die. The painters go before the
// renderer they draw with, and painter_ before text_, which it was given by reference.
DesktopWindow::~DesktopWindow() {
    if (desktop_ && shown_.useDesktop) shown_.useDesktop(nullptr);
    if (audio_) engine::AudioBackend::SetCurrent(nullptr);
    painter_.reset();
    text_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopWindow::Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("window: cannot start the display: ") + SDL_GetError());
        return false;
    }
    window_ = SDL_CreateWindow("idlethrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                               kStartHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer_ == nullptr) {
        engine::Log::Error(std::string("window: cannot open: ") + SDL_GetError());
        return false;
    }
    audio_ = std::make_unique<SdlAudioBackend>();
    engine::AudioBackend::SetCurrent(audio_.get());
    if (shown_.useDesktop) {
        desktop_ = std::make_unique<SdlDesktopShell>();
        shown_.useDesktop(desktop_.get());
    }
    text_ = std::make_unique<TextPainter>(renderer_, TextPainter::FindFont());
    painter_ = std::make_unique<SceneRenderer>(renderer_, *text_);
    // Read last, so the time spent on opening does not count towards the first frame.
    lastCounter_ = SDL_GetPerformanceCounter();
    open_ = true;
    return true;
}

// With a 450 x 800 window on a 900 x 1600 output, window point (225, 400) becomes pixel (450, 800)
// before ToCanvas maps it. A window size of zero skips the scaling rather than dividing by it.
engine::Vector2 DesktopWindow::CanvasPoint(SDL_Point windowPoint) const {
    int outW = 0, outH = 0, winW = 0, winH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_GetWindowSize(window_, &winW, &winH);
    // High-density displays: window points and output pixels differ.
    const SDL_Point pixel{winW > 0 ? windowPoint.x * outW / winW : windowPoint.x,
                          winH > 0 ? windowPoint.y * outH / winH : windowPoint.y};
    return SceneRenderer::ToCanvas(pixel, outW, outH);
}

SDL_Point DesktopWindow::FingerPoint(float x, float y) const {
    int winW = 0, winH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    return {static_cast<int>(x * static_cast<float>(winW)), static_cast<int>(y * static_cast<float>(winH))};
}

void DesktopWindow::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: open_ = false; break;
        // Touches also arrive as mouse events; take each once, as a finger.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                engine::Input::HoldPointer(CanvasPoint({event.button.x, event.button.y}));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) engine::Input::ReleasePointer();
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                engine::Input::MovePointer(CanvasPoint({event.motion.x, event.motion.y}));
            }
            break;
        case SDL_MOUSEWHEEL: {
            const float notches = static_cast<float>(event.wheel.y);
            engine::Input::TurnWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
            break;
        }
        case SDL_FINGERDOWN:
            engine::Input::HoldPointer(CanvasPoint(FingerPoint(event.tfinger.x, event.tfinger.y)));
            break;
        case SDL_FINGERMOTION:
            engine::Input::MovePointer(CanvasPoint(FingerPoint(event.tfinger.x, event.tfinger.y)));
            break;
        case SDL_FINGERUP: engine::Input::ReleasePointer(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_KEYDOWN:
            // A held key sends repeats; dropping them makes one press of Esc count as one back
            // key.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                engine::Input::PressKey(engine::Input::kBackKey);
            } else if (event.key.keysym.sym == SDLK_RETURN) {
                engine::Input::PressKey(engine::Input::kReturnKey);
            }
            break;
        default: break;
    }
}

void DesktopWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
    if (!shown_.pause) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: shown_.pause(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: shown_.pause(false); break;
        default: break;
    }
}

bool DesktopWindow::Step(std::optional<float> seconds) {
    if (!open_) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // Asked before the frame, so a quit requested during the last frame ends the loop without
    // advancing the scene again.
    if (shown_.quitRequested()) open_ = false;
    if (!open_) return false;

    const uint64_t now = SDL_GetPerformanceCounter();
    const float wall = static_cast<float>(now - lastCounter_) / static_cast<float>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // After a 3-second stall the scene advances 0.25 s; a step passed in by the caller is used as
    // given, without that cap.
    shown_.scene.Frame(seconds.value_or(std::min(kLongestFrame, wall)));

    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    painter_->Draw(shown_.scene, outW, outH);
    SDL_RenderPresent(renderer_);
    return true;
}

int DesktopWindow::Run() {
    if (!Open()) return 1;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    while (true) {
        const uint64_t start = SDL_GetPerformanceCounter();
        if (!Step()) break;
        // Without vsync, hold the target frame rate.
        const double frameSeconds = 1.0 / std::max(1, engine::Time::targetFrameRate());
        // The time includes any wait for vsync inside Step, so the delay only fills what is left:
        // at a target of 60, a frame that took 10 ms leaves 6.67 ms, cut to a 6 ms delay.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
        if (spent < frameSeconds) SDL_Delay(static_cast<uint32_t>((frameSeconds - spent) * 1000));
    }
    shown_.shutdown();
    return 0;
}
