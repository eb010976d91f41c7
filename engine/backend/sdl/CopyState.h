#pragma once

#include <SDL2/SDL.h>

namespace engine {

// Sets the blend, colour and alpha a copy of the texture is drawn with. SDL keeps them on the texture, and
// its own quads leave it at the colour and alpha of the last one drawn with it: every copy sets all three.
inline void setCopyState(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color = {255, 255, 255, 255}) {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

} // namespace engine
