#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory, top row first, with straight alpha.
struct Image {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Overwrites the pixels from (left, top) on with another image, which must fit.
    void paste(const Image& part, int left, int top) {
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x) at(left + x, top + y) = part.at(x, y);
    }

    /// A copy of a rectangle that lies inside the image.
    Image part(int left, int top, int columns, int rows) const {
        Image copy(columns, rows, {});
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) copy.at(x, y) = at(left + x, top + y);
        return copy;
    }

    /// From the bytes of a PNG, JPEG or GIF file. Nothing when they are broken or the picture is absurdly large.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size that such a file declares in its first bytes, under the same limit.
    static std::optional<Size> measure(std::string_view bytes);
    /// The bytes of a PNG file; empty on failure.
    std::string encodePng() const;
};

}  // namespace engine
