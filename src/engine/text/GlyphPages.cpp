#include "engine/text/GlyphPages.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 1;
constexpr Color kClear{255, 255, 255, 0};

}  // namespace

std::pair<Texture*, TextureRect> GlyphPages::add(const Image& letter) {
    if (letter.pixels.empty() || std::max(letter.width, letter.height) > kPageSide) return {};
    if (x_ + letter.width > kPageSide) {
        y_ += std::exchange(rowHeight_, 0) + kGap;
        x_ = 0;
    }
    if (pages_.empty() || y_ + letter.height > kPageSide) {
        pages_.emplace_back(Image(kPageSide, kPageSide, kClear)).smooth = true;
        x_ = y_ = rowHeight_ = 0;
    }

    const TextureRect place(x_, y_, letter.width, letter.height);
    pages_.back().edit(y_, letter.height).paste(letter, x_, y_);
    x_ += letter.width + kGap;
    rowHeight_ = std::max(rowHeight_, letter.height);
    return {&pages_.back(), place};
}

}  // namespace engine
