#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// One face of a font file.
class Typeface {
public:
    /// A letter's white pixels, cut to its ink.
    struct Bitmap {
        Image image;
        /// Of the image's top-left corner, from the pen's place on the baseline, upwards.
        int left = 0, top = 0;
        int advance = 0;
    };

    /// Null when the file cannot be used.
    static std::unique_ptr<Typeface> open(const std::string& file, int face);
    virtual ~Typeface() = default;

    virtual Bitmap render(char32_t letter, int pixelSize) = 0;
};

}  // namespace engine
