/*
 * Makes the soft or thickened shape behind a letter by computing alpha alone; the colour stays
 * white. haloOf thickens first, then blurs twice, and since each blur swaps rows and columns, the
 * second one turns the image upright again.
 */
#include "engine/text/Halo.h"

namespace engine {
namespace {

constexpr Color kClear{255, 255, 255, 0};

/// Stamps a smooth-edged disc on every pixel of ink.
Image thickened(const Image& letter, int radius) {
    Image thick(letter.width + 2 * radius, letter.height + 2 * radius, kClear);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Full within the radius and fading over the last pixel: at radius 2, the offset (2,
            // 1) is 2.24 long and covers 0.76.
            const float cover = std::min(static_cast<float>(radius + 1) - Vec2(dx, dy).length(), 1.0f);
            if (cover <= 0) continue;
            for (int y = 0; y < letter.height; ++y) {
                for (int x = 0; x < letter.width; ++x) {
                    std::uint8_t& alpha = thick.at(x + radius + dx, y + radius + dy).a;
                    // The strongest stamp wins; adding them up would overflow.
                    alpha = std::max(alpha, static_cast<std::uint8_t>(letter.at(x, y).a * cover));
                }
            }
        }
    }
    return thick;
}

/// Blurs the rows with a tent and writes them as columns, so that doing it twice blurs both ways.
Image blurredAcross(const Image& image, int radius) {
    Image blurred(image.height, image.width + 2 * radius, kClear);
    // The sum of the tent's weights: for radius 2, 1 + 2 + 3 + 2 + 1 = 9.
    const int totalWeight = (radius + 1) * (radius + 1);
    for (int y = 0; y < image.height; ++y) {
        for (int x = -radius; x < image.width + radius; ++x) {
            int sum = 0;
            // Pixels beyond the edge count as clear.
            for (int near = std::max(x - radius, 0); near <= std::min(x + radius, image.width - 1); ++near)
                sum += image.at(near, y).a * (radius + 1 - std::abs(near - x));
            blurred.at(y, x + radius).a = static_cast<std::uint8_t>(sum / totalWeight);
        }
    }
    return blurred;
}

}  // namespace

Image haloOf(const Image& letter, int spread, int blur) {
    return blurredAcross(blurredAcross(thickened(letter, spread), blur), blur);
}

}  // namespace engine
