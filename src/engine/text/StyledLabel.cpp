/*
 * Adds an outline or a glow, a shadow, and letters that move on their own to a Label. getLetter
 * hands a letter over to a child sprite; draw then leaves out its face but still draws its halos,
 * following the sprite's transform and opacity. After a new layout, finishLayout first makes room
 * for the outline and then brings the sprites to their letters' new places or removes them.
 */
#include "engine/text/StyledLabel.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr int kGlowSpread = 2, kGlowBlur = 5;

const TextLayout::Letter* letterAt(const TextLayout& layout, int index) {
    // A binary search, so the letters must stand in rising order of index.
    const auto found = std::ranges::lower_bound(layout.letters, index, {}, &TextLayout::Letter::index);
    return found != layout.letters.end() && found->index == index ? &*found : nullptr;
}

void show(Sprite& sprite, const TextLayout::Letter& letter) {
    const Glyph& glyph = *letter.glyph;
    // The pages of letters live as long as the process, so this handle owns nothing.
    const Handle<Texture> page(Handle<Texture>(), glyph.texture);
    sprite.setPicture(std::make_shared<Picture>("", page, glyph.source, glyph.area.size));
    sprite.setPosition(letter.pen + glyph.area.center());
}

void paint(Sprite& sprite, Color color) {
    sprite.setColor(color);
    sprite.setOpacity(color.a);
}

void drawGlyph(DrawList& list, const Glyph& glyph, Vec2 pen, const Transform& toScreen, Color color) {
    if (glyph.texture)
        list.add(*glyph.texture, glyph.source, {pen + glyph.area.origin, glyph.area.size}, toScreen, color);
}

}  // namespace

StyledLabel::StyledLabel(std::string_view text, std::string_view font, float size, const TextFormat& format)
    : Label(text, font, size, format) {
    // The letter sprites are children, and must take on the label's tint and opacity like the
    // letters drawn here.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

int StyledLabel::getStringLength() const {
    // Counts code points, not bytes: a letter of three bytes is one.
    return static_cast<int>(utf8::decode(getString()).size());
}

Handle<Sprite> StyledLabel::getLetter(int index) {
    const TextLayout::Letter* letter = letterAt(layout(), index);
    // No sprite for an index without a placed letter, nor in a system font.
    if (!letter || !Fonts::getInstance().isFile(getFontName())) return nullptr;
    if (!spriteAt(index)) {
        Sprite& sprite = *(sprites_[index] = add(std::make_shared<Sprite>()));
        show(sprite, *letter);
        paint(sprite, getTextColor());
    }
    return sprites_[index];
}

Sprite* StyledLabel::spriteAt(int index) const {
    const auto found = sprites_.find(index);
    // A sprite that was taken off the label no longer counts: its letter is drawn here again, and
    // getLetter makes a new one.
    return found != sprites_.end() && found->second->getParent() == this ? found->second.get() : nullptr;
}

void StyledLabel::setTextColor(Color color) {
    Label::setTextColor(color);
    // Replaces any colour and opacity that a letter's sprite was given by itself.
    for (const auto& [index, sprite] : sprites_) paint(*sprite, color);
}

void StyledLabel::enableOutline(Color color, int size) {
    // Held to the limit that Font::halo also keeps, so that the room made matches the outline
    // drawn.
    if (size > 0) setEffect(LabelEffect::outline, color, std::min(size, Font::kWidestHalo));
}

void StyledLabel::enableGlow(Color color) {
    setEffect(LabelEffect::glow, color, 0);
}

void StyledLabel::disableEffect(LabelEffect effect) {
    if (effect == LabelEffect::all || effect == LabelEffect::shadow) shadow_.reset();
    // Naming an effect that is not the current one leaves that one alone.
    if (effect == LabelEffect::all || effect == effect_) setEffect(LabelEffect::normal, effectColor_, 0);
}

void StyledLabel::setEffect(LabelEffect effect, Color color, int outlineSize) {
    effect_ = effect;
    effectColor_ = color;
    // Outline and glow replace each other. Only the outline's size moves letters; a new colour
    // simply shows at the next draw.
    if (std::exchange(outlineSize_, outlineSize) != outlineSize) layOut();
}

void StyledLabel::finishLayout(TextLayout& layout) {
    // Must come first, as the sprites are placed by the shifted pens.
    makeRoomForOutline(layout);
    std::erase_if(sprites_, [&](const auto& entry) {
        if (!spriteAt(entry.first)) return true;
        const TextLayout::Letter* letter = letterAt(layout, entry.first);
        const bool stays = letter && Fonts::getInstance().isFile(getFontName());
        stays ? show(*entry.second, *letter) : entry.second->removeFromParent();
        return !stays;
    });
}

void StyledLabel::makeRoomForOutline(TextLayout& layout) const {
    if (layout.letters.empty()) return;
    const Size box = getFormat().box;
    // A side fixed by the box does not grow. Without a box, an outline of 3 adds 6 to the width
    // and the height, and moves each pen by 3.
    const Vec2 margin(box.width > 0 ? 0 : outlineSize_, box.height > 0 ? 0 : outlineSize_);
    layout.size = {layout.size.width + 2 * margin.x, layout.size.height + 2 * margin.y};
    layout.lines.origin += margin;
    for (auto& letter : layout.letters) letter.pen += margin;
}

void StyledLabel::draw(DrawList& list, const Transform& toScreen, Color color) const {
    // Carries the alpha of the node and the text, so that the effects fade along with the letters.
    const Color fade{.a = (color * getTextColor()).a};
    if (shadow_) {
        // The offset is applied in the label's own space, so the shadow turns and scales with it.
        const Transform shifted = toScreen * Transform{.tx = shadow_->offset.x, .ty = shadow_->offset.y};
        drawHalos(list, shifted, shadow_->color * fade, outlineSize_, shadow_->blurRadius);
    }
    // The halos of all letters come before the faces drawn below, so that none covers its
    // neighbour's face.
    if (effect_ == LabelEffect::outline) drawHalos(list, toScreen, effectColor_ * fade, outlineSize_, 0);
    if (effect_ == LabelEffect::glow) drawHalos(list, toScreen, effectColor_ * fade, kGlowSpread, kGlowBlur);

    color = color * getTextColor();
    for (const auto& letter : layout().letters)
        if (!spriteAt(letter.index)) drawGlyph(list, *letter.glyph, letter.pen, toScreen, color);
    addSighting(list, toScreen, color);
}

void StyledLabel::drawHalos(DrawList& list, const Transform& toScreen, Color color, int spread, int blur) const {
    for (const auto& letter : layout().letters) {
        // With no spread and no blur this is the letter itself, which gives a hard shadow.
        const Glyph& halo = font().halo(*letter.glyph, spread, blur);
        if (const Sprite* sprite = spriteAt(letter.index); !sprite) {
            drawGlyph(list, halo, letter.pen, toScreen, color);
        } else if (sprite->isVisible()) {
            const Color fade{.a = static_cast<std::uint8_t>(sprite->getOpacity())};
            // The sprite's space starts at the corner of the letter's area, so the pen lies at
            // minus that origin: an area from (1, -2) puts it at (-1, 2).
            drawGlyph(list, halo, -letter.glyph->area.origin, toScreen * sprite->toParent(), color * fade);
        }
    }
}

}  // namespace engine
