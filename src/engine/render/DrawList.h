#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A piece of a texture on the screen: the unit square, mapped by `place`.
struct Quad {
    Transform place;
    Texture* texture;
    TextureRect source;
    Color color;
    std::uint32_t clip;
};

/// A picture or a text that a frame shows, for tools that play the game by sight.
struct Sighting {
    enum class Kind { picture, text };

    Kind kind;
    std::string name;
    Rect area;
    /// The part of `area` inside the clip, where that cuts it.
    std::optional<Rect> clipped;
    /// A text that does not fit its box.
    bool overflows = false;
    /// A text's lines as drawn, top to bottom.
    std::vector<std::string> lines;
    /// Shown inside a captured still of a scene: as it stood when the still was taken, where the still shows it now.
    bool inStill = false;
};

/// All that one frame draws, back to front, in design points. What lies outside the clip is left out.
class DrawList {
public:
    void reset(Size screen, bool keepSightings = false);

    /// Draws `source` over `area` of the space that `toScreen` maps.
    void add(Texture& texture, TextureRect source, const Rect& area, const Transform& toScreen, Color color) {
        const Vec2 corner = toScreen.apply(area.origin);
        const Transform place{toScreen.a * area.size.width,
                              toScreen.b * area.size.width,
                              toScreen.c * area.size.height,
                              toScreen.d * area.size.height,
                              corner.x,
                              corner.y};
        if (touchesClip(place)) quads_.push_back({place, &texture, source, color, clip_});
    }

    /// Narrows the clip, and returns what `restoreClip` needs to widen it again.
    std::uint32_t narrowClip(const Rect& area);
    void restoreClip(std::uint32_t clip);

    bool keepsSightings() const { return keepSightings_; }
    void addSighting(Sighting::Kind kind, const std::string& name, const Rect& area, const Transform& toScreen,
                     bool overflows = false, std::vector<std::string> lines = {});
    /// What a captured still held, mapped by `toScreen` from the still's own points.
    void addStill(const std::vector<Sighting>& held, const Transform& toScreen);

    Size screen() const { return clips_.front().size; }
    std::span<const Quad> quads() const { return quads_; }
    const Rect& clip(std::uint32_t index) const { return clips_[index]; }
    const std::vector<Sighting>& sightings() const { return sightings_; }
    int textureSwitches() const;

private:
    bool touchesClip(const Transform& place) const {
        const float offX = 2 * place.tx + place.a + place.c - clipTwiceCenter_.x;
        const float offY = 2 * place.ty + place.b + place.d - clipTwiceCenter_.y;
        return std::abs(offX) < std::abs(place.a) + std::abs(place.c) + clipSize_.width &&
               std::abs(offY) < std::abs(place.b) + std::abs(place.d) + clipSize_.height;
    }

    std::vector<Quad> quads_;
    std::vector<Rect> clips_{Rect{}};
    std::uint32_t clip_ = 0;
    Vec2 clipTwiceCenter_;
    Size clipSize_;
    bool keepSightings_ = false;
    std::vector<Sighting> sightings_;
};

}  // namespace engine
