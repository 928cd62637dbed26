/*
 * Keeps a text broken into lines, places its letters and draws them. A change that can move the
 * breaks goes through breakLines, which ends in layOut; other changes of format call layOut alone,
 * which places the same lines again, lets a subclass adjust them and sets the content size. The
 * labels alive form a linked list, through which a new default locale reaches them.
 */
#include "engine/text/Label.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"

namespace engine {

Handle<Label> Label::create(std::string_view text, std::string_view font, float size, Size box, HAlign horizontal,
                            VAlign vertical) {
    return std::make_shared<Label>(text, font, size, TextFormat{box, horizontal, vertical});
}

Label* Label::first_ = nullptr;
std::string Label::defaultLocale_;

Label::Label(std::string_view text, std::string_view font, float size, const TextFormat& format)
    : next_(first_), text_(text), letters_(utf8::decode(text)), ownLocale_(!format.locale.empty()), format_(format) {
    if (first_) first_->previous_ = this;
    first_ = this;
    // Set before setFont, which already breaks the lines by this locale.
    if (!ownLocale_) format_.locale = defaultLocale_;
    setAnchorPoint(anchors::center);
    // The font is still null here, so this always lays the text out. A subclass's finishLayout
    // does not run yet, as its part of the object is not built.
    setFont(font, size);
}

Label::~Label() {
    (previous_ ? previous_->next_ : first_) = next_;
    // A label left in the list would be visited by setDefaultLocale after its end.
    if (next_) next_->previous_ = previous_;
}

void Label::setDefaultLocale(std::string_view locale) {
    if (locale == defaultLocale_) return;
    // Stored before the loop, because setLocale reads it when given an empty locale.
    defaultLocale_ = locale;
    // Rather while the game starts or changes its language than in the frame that first shows a long text.
    linebreaks::prepare(locale);
    for (Label* label = first_; label; label = label->next_)
        if (!label->ownLocale_) label->setLocale({});
}

void Label::setLocale(std::string_view locale) {
    ownLocale_ = !locale.empty();
    if (!ownLocale_) locale = defaultLocale_;
    if (locale == format_.locale) return;
    format_.locale = locale;
    // The locale may bring other letter forms, so the font is chosen before the lines are measured
    // with it.
    font_ = &chooseFont();
    breakLines();
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    letters_ = utf8::decode(text_);
    breakLines();
}

void Label::setFont(std::string_view font, float size) {
    const bool renamed = font != fontName_;
    fontName_ = font;
    fontSize_ = size;
    // Two names may stand for one typeface: the lines then stay, but a subclass may treat the letters otherwise.
    Font* const chosen = &chooseFont();
    if (std::exchange(font_, chosen) != chosen) {
        breakLines();
    } else if (renamed) {
        layOut();
    }
}

Font& Label::chooseFont() const {
    Fonts& fonts = Fonts::getInstance();
    // A locale's name is also that of its letter forms, where it has forms of its own.
    return ownLocale_ ? fonts.get(fontName_, fontSize_, bold_, format_.locale) : fonts.get(fontName_, fontSize_, bold_);
}

void Label::enableBold() {
    bold_ = true;
    // Choosing again under the same name and size finds the bold face. Where the family has none,
    // the Font is the same and the layout stays.
    setFont(fontName_, fontSize_);
}

void Label::setDimensions(Size box) {
    // Only the width decides where lines break; the height merely moves them.
    const Size old = std::exchange(format_.box, box);
    if (old.width != box.width) {
        breakLines();
    } else if (old.height != box.height) {
        layOut();
    }
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    if (horizontal == format_.horizontal && vertical == format_.vertical) return;
    format_.horizontal = horizontal;
    format_.vertical = vertical;
    layOut();
}

void Label::setLineHeight(float height) {
    if (std::exchange(format_.lineHeight, height) != height) layOut();
}

float Label::getLineHeight() const {
    // Zero or less stands for the font's own line height.
    return format_.lineHeight > 0 ? format_.lineHeight : font_->lineHeight();
}

void Label::setLineSpacing(float spacing) {
    if (std::exchange(format_.lineSpacing, spacing) != spacing) layOut();
}

void Label::breakLines() {
    layout_.textLines = TextLayout::breakLines(letters_, *font_, format_.box.width, format_.locale);
    layOut();
}

void Label::layOut() {
    // The broken lines are moved out and must come back in the new layout, since addSighting and
    // the next layOut read them there.
    layout_ = TextLayout::place(letters_, std::move(layout_.textLines), *font_, format_);
    // Runs before the content size is set, because a subclass may change the layout's size.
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
    if (!list.keepsSightings() || color.a == 0 || layout_.letters.empty()) return;
    std::vector<std::string> lines;
    for (const auto& line : layout_.textLines)
        lines.push_back(utf8::encode(std::u32string_view(letters_).substr(line.begin, line.end - line.begin)));
    list.addSighting(Sighting::Kind::text, text_, layout_.lines, toScreen,
                     layout_.lines.size.height > std::max(height(), getLineHeight()), std::move(lines));
}

}  // namespace engine
