#include "app/desktop_window.h"

#include <SDL.h>

#include <algorithm>

#include "app/scene_renderer.h"
#include "app/sdl_audio_backend.h"
#include "app/text_painter.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"

namespace {

constexpr int kStartWidth = 450;
constexpr int kStartHeight = 800;
constexpr float kLongestFrame = 0.25f;  // after a stall the game steps at most this far

void PressAt(SDL_Window* window, SDL_Renderer* renderer, SDL_Point windowPoint) {
    int outW = 0, outH = 0, winW = 0, winH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    SDL_GetWindowSize(window, &winW, &winH);
    // High-density displays: window points and output pixels differ.
    const SDL_Point pixel{winW > 0 ? windowPoint.x * outW / winW : windowPoint.x,
                          winH > 0 ? windowPoint.y * outH / winH : windowPoint.y};
    engine::Input::HoldPointer(SceneRenderer::ToCanvas(pixel, outW, outH));
}

}  // namespace

int DesktopWindow::Run() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("window: cannot start the display: ") + SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("idlethrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                                          kStartHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer == nullptr) {
        engine::Log::Error(std::string("window: cannot open: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    {
        SdlAudioBackend audio;
        engine::AudioBackend::SetCurrent(&audio);
        TextPainter text(renderer, TextPainter::FindFont());
        SceneRenderer painter(renderer, text);
        const uint64_t frequency = SDL_GetPerformanceFrequency();
        uint64_t last = SDL_GetPerformanceCounter();
        bool running = true;
        while (running) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                switch (event.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                            PressAt(window, renderer, {event.button.x, event.button.y});
                        }
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (event.button.button == SDL_BUTTON_LEFT) engine::Input::ReleasePointer();
                        break;
                    case SDL_FINGERUP: engine::Input::ReleasePointer(); break;
                    case SDL_FINGERDOWN: {
                        int winW = 0, winH = 0;
                        SDL_GetWindowSize(window, &winW, &winH);
                        PressAt(window, renderer,
                                {static_cast<int>(event.tfinger.x * static_cast<float>(winW)),
                                 static_cast<int>(event.tfinger.y * static_cast<float>(winH))});
                        break;
                    }
                    case SDL_KEYDOWN:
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
            const uint64_t now = SDL_GetPerformanceCounter();
            const float dt = std::min(kLongestFrame, static_cast<float>(now - last) / static_cast<float>(frequency));
            last = now;
            world_.scene().Frame(dt);

            int outW = 0, outH = 0;
            SDL_GetRendererOutputSize(renderer, &outW, &outH);
            painter.Draw(world_.scene(), outW, outH);
            SDL_RenderPresent(renderer);

            // Without vsync, hold the target frame rate.
            const double frameSeconds = 1.0 / std::max(1, engine::Time::targetFrameRate());
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
            if (spent < frameSeconds) SDL_Delay(static_cast<uint32_t>((frameSeconds - spent) * 1000));
        }
        world_.Shutdown();
        engine::AudioBackend::SetCurrent(nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
