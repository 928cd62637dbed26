#include "engine/text/Label.h"

#include "engine/render/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {

Handle<Label> Label::create(std::string_view text, std::string_view font, float size, Size box, HAlign horizontal,
                            VAlign vertical) {
    return std::make_shared<Label>(text, font, size, TextFormat{box, horizontal, vertical});
}

Label::Label(std::string_view text, std::string_view font, float size, const TextFormat& format)
    : text_(text), format_(format) {
    setAnchorPoint(anchors::center);
    setFont(font, size);
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFont(std::string_view font, float size) {
    fontName_ = font;
    fontSize_ = size;
    font_ = &Fonts::getInstance().get(fontName_, size, bold_);
    layOut();
}

void Label::enableBold() {
    bold_ = true;
    setFont(fontName_, fontSize_);
}

void Label::setDimensions(Size box) {
    format_.box = box;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    format_.horizontal = horizontal;
    format_.vertical = vertical;
    layOut();
}

void Label::setLineHeight(float height) {
    format_.lineHeight = height;
    layOut();
}

float Label::getLineHeight() const {
    return format_.lineHeight > 0 ? format_.lineHeight : font_->lineHeight();
}

void Label::setLineSpacing(float spacing) {
    format_.lineSpacing = spacing;
    layOut();
}

void Label::layOut() {
    layout_ = TextLayout::of(utf8::decode(text_), *font_, format_);
    finishLayout(layout_);
    Node::setContentSize(layout_.size);
}

void Label::draw(DrawList& list, const Transform& toScreen, Color color) const {
    color = color * textColor_;
    for (const auto& letter : layout_.letters) {
        const Glyph& glyph = *letter.glyph;
        list.add(*glyph.texture, glyph.source, {letter.pen + glyph.area.origin, glyph.area.size}, toScreen, color);
    }
    addSighting(list, toScreen, color);
}

void Label::addSighting(DrawList& list, const Transform& toScreen, Color color) const {
    if (list.keepsSightings() && color.a != 0 && !layout_.letters.empty())
        list.addSighting(Sighting::Kind::text, text_, layout_.lines, toScreen,
                         layout_.lines.size.height > std::max(height(), getLineHeight()));
}

}  // namespace engine
