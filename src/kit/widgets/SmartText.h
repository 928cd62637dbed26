#pragma once

#include "engine/text/StyledLabel.h"
#include "engine/ui/FittedWidget.h"
#include "kit/widgets/Markup.h"

namespace quorvane {

/// A text widget whose marked stretches (see `Markup`) can be coloured by name. The widget factory knows it as
/// "SmartText". Only a font file has single letters to colour; a system font has none.
class SmartText : public engine::FittedWidget {
public:
    enum class Type { system, ttf };

    static engine::Handle<SmartText> create();
    static engine::Handle<SmartText> create(std::string_view textContent, std::string_view fontName, float fontSize);
    static engine::Handle<engine::Widget> createInstance() { return create(); }
    SmartText();
    void init() override { FittedWidget::init(); }
    virtual void init(std::string_view textContent, std::string_view fontName, float fontSize);
    std::string getDescription() const override { return "Label"; }

    // The text and its colours.

    /// Broken markup shows "ERROR". A text that is not UTF-8, or that is the one shown, changes nothing.
    void setString(std::string_view text);
    /// Without the marks.
    const std::string& getString() const { return label_->getString(); }
    int getStringLength() const { return label_->getStringLength(); }
    const std::vector<TagRun>& getRuns() const { return runs_; }
    /// Colours the letters outside every run. The alpha counts only in a text without runs.
    void setTextColor(engine::Color color);
    /// Colours the runs of that name.
    void setTextColor(std::string_view name, engine::Color color);
    engine::Color getTextColor() const { return label_->getTextColor(); }
    virtual engine::Handle<engine::Sprite> getLetter(int index) { return label_->getLetter(index); }

    // Font and layout.

    void setFontName(std::string_view name);
    const std::string& getFontName() const { return label_->getFontName(); }
    void setFontSize(float size);
    float getFontSize() const { return label_->getFontSize(); }
    Type getType() const;
    void setTextAreaSize(engine::Size size);
    engine::Size getTextAreaSize() const { return label_->getFormat().box; }
    void setTextHorizontalAlignment(engine::HAlign alignment);
    engine::HAlign getTextHorizontalAlignment() const { return label_->getFormat().horizontal; }
    void setTextVerticalAlignment(engine::VAlign alignment);
    engine::VAlign getTextVerticalAlignment() const { return label_->getFormat().vertical; }
    void setLineHeight(float height);
    float getLineHeight() const { return label_->getLineHeight(); }
    /// Whether the text grows while it is pressed.
    void setTouchScaleChangeEnabled(bool enabled) { growsWhenPressed_ = enabled; }
    bool isTouchScaleChangeEnabled() const { return growsWhenPressed_; }

    engine::Node& getVirtualRenderer() const override { return *label_; }
    engine::Size getVirtualRendererSize() const override { return label_->getContentSize(); }
    /// The size that the text would take if the widget had none of its own.
    virtual engine::Size getAutoRenderSize();

    // Effects.

    void enableShadow(engine::Color color = engine::colors::black, engine::Vec2 offset = {2, -2}, int blurRadius = 0);
    void enableOutline(engine::Color color, int size = 1);
    /// Not in a system font.
    void enableGlow(engine::Color color);
    void disableEffect(engine::LabelEffect effect = engine::LabelEffect::all);
    bool isShadowEnabled() const { return label_->getShadow().has_value(); }
    engine::Vec2 getShadowOffset() const { return shadow().offset; }
    int getShadowBlurRadius() const { return shadow().blurRadius; }
    engine::Color getShadowColor() const { return shadow().color; }
    int getOutlineSize() const { return label_->getOutlineSize(); }
    engine::LabelEffect getLabelEffectType() const { return label_->getLabelEffectType(); }
    engine::Color getEffectColor() const { return label_->getEffectColor(); }

protected:
    void initRenderer() override;
    void onSizeChanged() override { labelNeedsAdapting_ = true; }
    void adaptRenderers() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override {}
    engine::Handle<FittedWidget> createCloneInstance() const override { return create(); }
    /// Copies the text as it is shown, without its runs.
    void copySpecialProperties(const engine::Widget& widget) override;

private:
    engine::StyledLabel::Shadow shadow() const { return label_->getShadow().value_or(engine::StyledLabel::Shadow{}); }
    void labelScaleChangedWithSize();
    void colorLetter(int index, engine::Color color);

    engine::Handle<engine::StyledLabel> label_;
    std::vector<TagRun> runs_;
    /// The label's scale while it is not pressed.
    engine::Vec2 normalScale_{1, 1};
    bool growsWhenPressed_ = false;
    bool labelNeedsAdapting_ = true;
};

}  // namespace quorvane
