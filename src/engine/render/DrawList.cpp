/*
 * Keeps the clips and sightings of one frame. `reset` comes first; after it, clips are only
 * appended, so the index stored in a quad stays valid until the next `reset`. Every change of clip
 * goes through `restoreClip`, which also refreshes the values that `touchesClip` compares with.
 */
#include "engine/render/DrawList.h"

#include <utility>

namespace engine {

namespace {

// Of a width of 100, a shown 99.995 counts as whole and 99.9 as cut.
bool isCut(const Rect& whole, const Rect& shown) {
    // Rounding alone leaves a whole thing a hair smaller.
    constexpr float kHair = 0.01f;
    return whole.size.width - shown.size.width > kHair || whole.size.height - shown.size.height > kHair;
}

}  // namespace

void DrawList::reset(Size screen, bool keepSightings) {
    quads_.clear();
    sightings_.clear();
    keepSightings_ = keepSightings;
    // Clip 0 is the whole screen, and `screen()` reads its size from there.
    clips_.assign(1, Rect({}, screen));
    restoreClip(0);
}

std::uint32_t DrawList::narrowClip(const Rect& area) {
    const std::uint32_t outer = clip_;
    clips_.push_back(clips_[outer].intersection(area));
    restoreClip(static_cast<std::uint32_t>(clips_.size() - 1));
    return outer;
}

void DrawList::restoreClip(std::uint32_t clip) {
    // A size of zero would still let through a quad lying across the clip's centre; a hugely
    // negative one fails the comparison for any quad of sensible size.
    constexpr Size nothingFits{-1e9f, -1e9f};
    clip_ = clip;
    // Doubled to spare `touchesClip` the halving. For a clip from 0 to 100, a quad 20 wide at 90
    // gives 180 + 20 - 100 = 100, below 20 + 100, so it touches; at 100 it gives 120 and does not.
    clipTwiceCenter_ = clips_[clip].center() * 2;
    clipSize_ = clips_[clip].empty() ? nothingFits : clips_[clip].size;
}

void DrawList::addSighting(Sighting::Kind kind, const std::string& name, const Rect& area, const Transform& toScreen,
                           bool overflows, std::vector<std::string> lines) {
    const Rect onScreen = toScreen.apply(area);
    const Rect shown = onScreen.intersection(clips_[clip_]);
    if (name.empty() || shown.empty()) return;
    sightings_.push_back({kind, name, onScreen, isCut(onScreen, shown) ? std::optional(shown) : std::nullopt, overflows,
                          std::move(lines)});
}

// `held` must not be this list's own sightings, as appending could move them during the loop.
void DrawList::addStill(const std::vector<Sighting>& held, const Transform& toScreen) {
    for (const Sighting& seen : held) {
        const Rect onScreen = toScreen.apply(seen.area);
        // What the scene had cut off stays cut, and what lay outside the still is not in it.
        const Rect shown = toScreen.apply(seen.clipped.value_or(seen.area)).intersection(clips_[clip_]);
        if (shown.empty()) continue;
        Sighting& copy = sightings_.emplace_back(seen);
        copy.area = onScreen;
        copy.clipped = isCut(onScreen, shown) ? std::optional(shown) : std::nullopt;
        copy.inStill = true;
    }
}

int DrawList::textureSwitches() const {
    int switches = 0;
    // Compares neighbours only: textures A, A, B, A make 2 switches.
    for (std::size_t i = 1; i < quads_.size(); ++i) switches += quads_[i].texture != quads_[i - 1].texture;
    return switches;
}

}  // namespace engine
