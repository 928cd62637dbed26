/*
 * Draws a text out of one picture strip cut into equal cells, where a letter's distance from the
 * first letter's code picks its cell. setString sums the advances into the content size, and draw
 * moves its pen by the same advances, so the letters span exactly the width that was measured.
 */
#include "engine/text/DigitLabel.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

/// Of a cell: a blank parts two words as a space does, not as wide as a letter with its margins.
constexpr float kBlankShare = 0.25f;

float advanceOf(char letter, Size cell) {
    return letter == ' ' ? cell.width * kBlankShare : cell.width;
}

}  // namespace

Handle<DigitLabel> DigitLabel::create(std::string_view text, std::string_view strip, Size cell, char first) {
    return std::make_shared<DigitLabel>(text, strip, cell, first);
}

DigitLabel::DigitLabel(std::string_view text, std::string_view strip, Size cell, char first)
    : strip_(Picture::load(strip)), cell_(cell), first_(first) {
    setAnchorPoint(anchors::center);
    setString(text);
}

void DigitLabel::setString(std::string_view text) {
    text_ = text;
    float width = 0;
    for (const char letter : text_) width += advanceOf(letter, cell_);
    Node::setContentSize({width, cell_.height});
}

void DigitLabel::setStrip(std::string_view strip) {
    // The picture's own path tells whether the strip changes, so naming the same one again loads
    // nothing.
    if (strip != strip_->path()) strip_ = Picture::load(strip);
}

void DigitLabel::draw(DrawList& list, const Transform& toScreen, Color color) const {
    if (strip_->empty()) return;
    const TextureRect firstCell = strip_->sourceOf(Rect({}, cell_));
    // The width is a divisor just below.
    if (firstCell.width == 0) return;
    const int columns = strip_->source().width / firstCell.width;
    const int cells = columns * (strip_->source().height / firstCell.height);

    Rect area({}, cell_);
    for (const char letter : text_) {
        // A letter outside the strip draws nothing but still moves the pen. With '0' first and
        // four columns, '6' is cell 6, in column 2 of row 1.
        if (const int cell = letter - first_; cell >= 0 && cell < cells) {
            const TextureRect source(firstCell.x + cell % columns * firstCell.width,
                                     firstCell.y + cell / columns * firstCell.height, firstCell.width,
                                     firstCell.height);
            list.add(*strip_->texture(), source, area, toScreen, color);
        }
        area.origin.x += advanceOf(letter, cell_);
    }
    if (!list.keepsSightings()) return;
    list.addSighting(Sighting::Kind::picture, strip_->path(), Rect({}, getContentSize()), toScreen);
    list.addSighting(Sighting::Kind::text, text_, Rect({}, getContentSize()), toScreen, false, {text_});
}

}  // namespace engine
