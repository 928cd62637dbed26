#pragma once

#include <map>
#include <optional>

#include "engine/text/Label.h"

namespace engine {

enum class LabelEffect { normal, outline, shadow, glow, all };

/// A label with a shadow, an outline or a glow, whose letters can be coloured and moved one by one.
/// It is a class apart so that plain labels pay for none of this.
class StyledLabel : public Label {
public:
    struct Shadow {
        Color color = colors::black;
        Vec2 offset{2, -2};
        int blurRadius = 0;
    };

    StyledLabel(std::string_view text, std::string_view font, float size, const TextFormat& format = {});

    /// In code points.
    int getStringLength() const;
    /// The child that shows the code point at `index` from now on; it starts in the text colour.
    /// Null for a blank, outside the text, and in a system font.
    Handle<Sprite> getLetter(int index);
    /// Recolours the single letters too.
    void setTextColor(Color color) override;

    void enableShadow(const Shadow& shadow) { shadow_ = shadow; }
    /// In place of a glow. The content grows by `size` points on the sides that the box leaves free.
    void enableOutline(Color color, int size);
    /// In place of an outline.
    void enableGlow(Color color);
    void disableEffect(LabelEffect effect = LabelEffect::all);

    const std::optional<Shadow>& getShadow() const { return shadow_; }
    /// Outline, glow or normal; a shadow goes with any of them.
    LabelEffect getLabelEffectType() const { return effect_; }
    Color getEffectColor() const { return effectColor_; }
    int getOutlineSize() const { return outlineSize_; }

protected:
    void finishLayout(TextLayout& layout) override;
    void draw(DrawList& list, const Transform& toScreen, Color color) const override;

private:
    void setEffect(LabelEffect effect, Color color, int outlineSize);
    void makeRoomForOutline(TextLayout& layout) const;
    /// Null unless the letter has been handed out and is still a child.
    Sprite* spriteAt(int index) const;
    /// Draws every letter thickened and blurred by so many points, following those that have been moved.
    void drawHalos(DrawList& list, const Transform& toScreen, Color color, int spread, int blur) const;

    std::map<int, Handle<Sprite>> sprites_;
    std::optional<Shadow> shadow_;
    LabelEffect effect_ = LabelEffect::normal;
    Color effectColor_ = colors::black;
    int outlineSize_ = 0;
};

}  // namespace engine
