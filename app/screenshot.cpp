/*
 * Draws one frame of a scene into an in-memory surface of the design canvas size and saves that
 * surface as a PNG. Failures are logged and returned as false, and the surface is freed in each
 * case once it exists.
 */
#include "app/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "app/pixel_format.h"
#include "app/scene_renderer.h"
#include "app/text_painter.h"
#include "engine/log.h"

bool WriteScreenshot(const engine::Scene& scene, const std::string& file) {
    const int w = SceneRenderer::kCanvasWidth;
    const int h = SceneRenderer::kCanvasHeight;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPictureFormat);
    if (surface == nullptr) {
        engine::Log::Error(std::string("screenshot: no surface: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    bool written = false;
    if (renderer == nullptr) {
        engine::Log::Error(std::string("screenshot: no software renderer: ") + SDL_GetError());
    } else {
        {
            // The inner scope ends the text painter before SDL_DestroyRenderer, because it was
            // built on this renderer.
            TextPainter text(renderer, TextPainter::FindFont());
            SceneRenderer(renderer, text).Draw(scene, w, h);
            // SDL may batch draw calls, so this flushes them into the surface before its pixels
            // are saved.
            SDL_RenderPresent(renderer);
        }
        written = IMG_SavePNG(surface, file.c_str()) == 0;
        if (!written) engine::Log::Error("screenshot: cannot write " + file + ": " + IMG_GetError());
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    return written;
}
