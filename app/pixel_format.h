#pragma once
// The pixel format the pictures are made in and the screenshot is drawn into: that of the usual window
// surface, so that the software renderer copies them without converting each pixel.

#include <SDL.h>

inline constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_ARGB8888;
