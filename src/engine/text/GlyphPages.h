#pragma once

#include <deque>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

/// The textures that the letters of every font share, filled row by row as letters are first used.
class GlyphPages {
public:
    /// A null texture for an image that is empty or larger than a page.
    std::pair<Texture*, TextureRect> add(const Image& letter);

private:
    std::deque<Texture> pages_;
    /// Of the page that is being filled.
    int side_ = 0;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
};

}  // namespace engine
