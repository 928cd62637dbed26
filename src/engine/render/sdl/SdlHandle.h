#pragma once

#include <SDL.h>

#include "engine/base/Owned.h"

namespace engine {

using SurfaceHandle = Owned<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Owned<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using WindowHandle = Owned<SDL_Window, SDL_DestroyWindow>;

}  // namespace engine
