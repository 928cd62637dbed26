#include "engine/text/DigitLabel.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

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
    Node::setContentSize({cell_.width * static_cast<float>(text.size()), cell_.height});
}

void DigitLabel::setStrip(std::string_view strip) {
    if (strip != strip_->path()) strip_ = Picture::load(strip);
}

void DigitLabel::draw(DrawList& list, const Transform& toScreen, Color color) const {
    if (strip_->empty()) return;
    const TextureRect firstCell = strip_->sourceOf(Rect({}, cell_));
    if (firstCell.width == 0) return;
    const int columns = strip_->source().width / firstCell.width;
    const int cells = columns * (strip_->source().height / firstCell.height);

    Rect area({}, cell_);
    for (const char letter : text_) {
        if (const int cell = letter - first_; cell >= 0 && cell < cells) {
            const TextureRect source(firstCell.x + cell % columns * firstCell.width,
                                     firstCell.y + cell / columns * firstCell.height, firstCell.width,
                                     firstCell.height);
            list.add(*strip_->texture(), source, area, toScreen, color);
        }
        area.origin.x += cell_.width;
    }
    if (!list.keepsSightings()) return;
    list.addSighting(Sighting::Kind::picture, strip_->path(), Rect({}, getContentSize()), toScreen);
    list.addSighting(Sighting::Kind::text, text_, Rect({}, getContentSize()), toScreen, false, {text_});
}

}  // namespace engine
