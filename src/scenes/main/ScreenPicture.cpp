#include "scenes/main/ScreenPicture.h"

#include <algorithm>

namespace quorvane {

using namespace engine;
using Part = ScreenPicture::Part;

namespace {

bool touches(const Rect& one, const Rect& other) {
    return !one.empty() && !other.empty() && !one.intersection(other).empty();
}

/// The button that a sticker sits on.
Part carrierOf(Part sticker) {
    return sticker == Part::newSticker ? Part::record : Part::screenshot;
}

bool isSticker(Part part) {
    return part == Part::newSticker || part == Part::shareSticker;
}

}  // namespace

ScreenPicture::Layer ScreenPicture::layerOf(Part part) {
    if (part < Part::menu) return Layer::pinned;
    if (part < Part::bossFrame) return Layer::open;
    return Layer::floating;
}

ScreenPicture::Parts ScreenPicture::givesWayTo(Part part) {
    if (isSticker(part)) return givesWayTo(carrierOf(part));
    switch (part) {
        // The crystal dragon's titles pass behind the column's lowest button.
        case Part::record:
        case Part::screenshot:
        case Part::sound: return {Part::menu, Part::dragonTitle};
        // The fireball warning blinks where the arrow up would stand, and the owner lets the arrow wait for it. On a
        // tall screen a damaged floor's plate passes under the arrow up as the field goes down, and is tapped there.
        case Part::arrowUp:
        // Floor 1's menu and its plate are at the bottom of the screen when the field is at its foot.
        case Part::arrowDown:
        case Part::warning:
        case Part::ranks:
        case Part::videoButton: return {Part::menu, Part::plate};
        default: return {};
    }
}

void ScreenPicture::add(Part part, const Rect& box, bool wantsToShow) {
    rows_.push_back({part, box, wantsToShow, false});
}

void ScreenPicture::resolve() {
    // What a pinned part gives way to is open or floating, which never gives way itself, so a pass in any order
    // settles every part but the stickers, which then go with their buttons, and step aside for the same as they do.
    for (Row& row : rows_) {
        row.shows = row.wantsToShow;
        if (!row.shows || layerOf(row.part) != Layer::pinned || isSticker(row.part)) continue;
        row.shows = isClear(row);
    }
    for (Row& row : rows_)
        if (row.shows && isSticker(row.part)) row.shows = shows(carrierOf(row.part)) && isClear(row);
}

bool ScreenPicture::isClear(const Row& row) const {
    const Parts over = givesWayTo(row.part);
    return std::ranges::none_of(rows_, [&](const Row& other) {
        return over.has(other.part) && other.wantsToShow && touches(row.box, other.box);
    });
}

const ScreenPicture::Row* ScreenPicture::find(Part part) const {
    const auto row = std::ranges::find(rows_, part, &Row::part);
    return row == rows_.end() ? nullptr : &*row;
}

bool ScreenPicture::shows(Part part) const {
    const Row* row = find(part);
    return row && row->shows;
}

Rect ScreenPicture::box(Part part) const {
    const Row* row = find(part);
    return row ? row->box : Rect();
}

bool ScreenPicture::meets(const Rect& box, Parts parts) const {
    return std::ranges::any_of(
        rows_, [&](const Row& row) { return row.shows && parts.has(row.part) && touches(box, row.box); });
}

void ScreenPicture::collect(Parts parts, std::vector<Rect>& boxes) const {
    for (const Row& row : rows_)
        if (row.shows && parts.has(row.part) && !row.box.empty()) boxes.push_back(row.box);
}

}  // namespace quorvane
