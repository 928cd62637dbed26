#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Pixels that pictures are cut from. A file is decoded only when it is first drawn.
class Texture {
public:
    /// The renderer's own copy.
    struct Upload {
        virtual ~Upload() = default;
    };

    explicit Texture(std::string file) : file_(std::move(file)) {}
    explicit Texture(Image image) : image_(std::move(image)) {}

    /// Empty when the pixels are held in memory.
    const std::string& file() const { return file_; }
    const Image& image() const { return image_; }

    /// For a texture held in memory that is filled bit by bit: the pixels, of which these rows are about to change.
    Image& edit(int firstRow, int rows) {
        changedFrom = changedFrom < changedTo ? std::min(changedFrom, firstRow) : firstRow;
        changedTo = std::max(changedTo, firstRow + rows);
        return image_;
    }

    /// Blend neighbouring pixels when scaled. Right for lettering and photographs, wrong for pixel art.
    bool smooth = false;
    /// The rows that differ from the upload.
    int changedFrom = 0, changedTo = 0;
    std::unique_ptr<Upload> upload;

private:
    std::string file_;
    Image image_;
};

/// A rectangle of a texture's pixels, from its top-left corner.
struct TextureRect {
    std::int16_t x = 0, y = 0, width = 0, height = 0;

    TextureRect() = default;
    TextureRect(Number auto left, Number auto top, Number auto w, Number auto h)
        : x(static_cast<std::int16_t>(left)),
          y(static_cast<std::int16_t>(top)),
          width(static_cast<std::int16_t>(w)),
          height(static_cast<std::int16_t>(h)) {}
};

}  // namespace engine
