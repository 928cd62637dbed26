#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text in a font of the alias table, anchored at its centre. Its content size is its box, or the text's own size.
/// Its lines are broken again only when its text, font, box width or locale changes. Main thread.
class Label : public Node {
public:
    static Handle<Label> create(std::string_view text, std::string_view font, float size, Size box = {},
                                HAlign horizontal = HAlign::left, VAlign vertical = VAlign::top);
    /// Without a locale in `format`, the label follows the default one.
    Label(std::string_view text, std::string_view font, float size, const TextFormat& format = {});
    ~Label() override;

    /// The locale of every label that was given none of its own: "ja", "zh-Hant", "zh-Hans", "en" and so on. Those
    /// alive are laid out again at once.
    static void setDefaultLocale(std::string_view locale);
    /// The language whose rules break this label's lines, and whose letter forms it is set in; an empty one
    /// follows the default again.
    void setLocale(std::string_view locale);
    const std::string& getLocale() const { return format_.locale; }

    /// Costs next to nothing when the text is the same.
    void setString(std::string_view text);
    const std::string& getString() const { return text_; }

    void setFont(std::string_view font, float size);
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    void enableBold();
    /// Multiplied by the node's tint and opacity.
    virtual void setTextColor(Color color) { textColor_ = color; }
    Color getTextColor() const { return textColor_; }

    void setDimensions(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setLineHeight(float height);
    float getLineHeight() const;
    void setLineSpacing(float spacing);
    const TextFormat& getFormat() const { return format_; }

protected:
    /// Places the lines again, as they are broken.
    void layOut();
    /// A subclass's last word on where the letters go.
    virtual void finishLayout(TextLayout& /*layout*/) {}
    const TextLayout& layout() const { return layout_; }
    Font& font() const { return *font_; }

    void draw(DrawList& list, const Transform& toScreen, Color color) const override;
    void addSighting(DrawList& list, const Transform& toScreen, Color color) const;

private:
    Font& chooseFont() const;
    void breakLines();

    /// Every label alive, so that a change of the default locale reaches them.
    static Label* first_;
    static std::string defaultLocale_;
    Label* previous_ = nullptr;
    Label* next_ = nullptr;

    std::string text_;
    std::u32string letters_;
    bool ownLocale_ = false;
    std::string fontName_;
    float fontSize_ = 0;
    Font* font_ = nullptr;
    bool bold_ = false;
    Color textColor_;
    TextFormat format_;
    TextLayout layout_;
};

}  // namespace engine
