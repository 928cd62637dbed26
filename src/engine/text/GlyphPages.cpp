#include "engine/text/GlyphPages.h"

namespace engine {
namespace {

/// The first page holds what the screen shows all the time. Later ones are begun in the middle of play, and are small
/// enough to be cleared and uploaded within a frame.
constexpr int kFirstPageSide = 1024, kLaterPageSide = 512;
constexpr int kGap = 1;
constexpr Color kClear{255, 255, 255, 0};

}  // namespace

std::pair<Texture*, TextureRect> GlyphPages::add(const Image& letter) {
    const int extent = std::max(letter.width, letter.height);
    if (letter.pixels.empty() || extent > kFirstPageSide) return {};
    if (x_ + letter.width > side_) {
        y_ += std::exchange(rowHeight_, 0) + kGap;
        x_ = 0;
    }
    if (extent > side_ || y_ + letter.height > side_) {
        side_ = pages_.empty() ? kFirstPageSide : std::max(kLaterPageSide, extent);
        pages_.emplace_back(Image(side_, side_, kClear)).smooth = true;
        x_ = y_ = rowHeight_ = 0;
    }

    const TextureRect place(x_, y_, letter.width, letter.height);
    pages_.back().edit(y_, letter.height).paste(letter, x_, y_);
    x_ += letter.width + kGap;
    rowHeight_ = std::max(rowHeight_, letter.height);
    return {&pages_.back(), place};
}

}  // namespace engine
