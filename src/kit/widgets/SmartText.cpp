/*
 * Shows marked-up text through one StyledLabel child and colours its named runs letter by letter.
 * setString strips the marks and keeps the runs, whose positions the colour setters then use as
 * letter indices. Changes to text, font, line height or outline end in refit. A new widget size
 * only sets a flag, and adaptRenderers later scales and centres the label, recording the scale
 * that presses start from.
 */
#include "kit/widgets/SmartText.h"

#include <utility>

#include "engine/scene/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "engine/ui/WidgetFactory.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kDefaultFont = "Thonburi";
constexpr float kDefaultFontSize = 10;
constexpr float kPressedGrowth = 0.5f;
constexpr int kLabelZ = -1;

// Nothing reads this constant; its initializer is there to register the type while static objects
// are being set up.
[[maybe_unused]] const bool isRegistered =
    WidgetFactory::getInstance().registerType("SmartText", &SmartText::createInstance);

}  // namespace

Handle<SmartText> SmartText::create() {
    auto text = std::make_shared<SmartText>();
    text->init();
    return text;
}

Handle<SmartText> SmartText::create(std::string_view textContent, std::string_view fontName, float fontSize) {
    auto text = std::make_shared<SmartText>();
    text->init(textContent, fontName, fontSize);
    return text;
}

// The label exists before init, because the getters and setters use it without a null check.
SmartText::SmartText() : label_(std::make_shared<StyledLabel>("", kDefaultFont, kDefaultFontSize)) {}

void SmartText::init(std::string_view textContent, std::string_view fontName, float fontSize) {
    init();
    setFontName(fontName);
    setFontSize(fontSize);
    setString(textContent);
}

void SmartText::initRenderer() {
    addChild(label_, kLabelZ);
}

void SmartText::setString(std::string_view text) {
    if (text == getString()) return;
    auto letters = utf8::decodeStrictly(text);
    if (!letters) return;
    // Runs are counted in code points, hence the decoding first. `Hello {tag="red"}World{/tag}!`
    // shows "Hello World!" with red from 6 up to 11.
    Markup markup = Markup::parse(std::move(*letters));
    runs_ = std::move(markup.runs);
    label_->removeAllChildren();
    label_->setString(markup.text ? utf8::encode(*markup.text) : "ERROR");
    refit();
}

void SmartText::setTextColor(Color color) {
    if (runs_.empty()) return label_->setTextColor(color);
    for (int i = 0, length = getStringLength(); i < length; ++i) {
        // Jumps to the first letter after a run: with a run from 6 to 11, i goes from 6 to 11 and
        // that letter is coloured next. The scan goes on from there, so a run that follows
        // directly is skipped too.
        for (const TagRun& run : runs_)
            if (run.start <= i && i < run.end) i = run.end;
        colorLetter(i, color);
    }
}

void SmartText::setTextColor(std::string_view name, Color color) {
    for (const TagRun& run : runs_) {
        if (run.name != name) continue;
        for (int i = run.start; i < run.end; ++i) colorLetter(i, color);
    }
}

void SmartText::colorLetter(int index, Color color) {
    if (const auto letter = getLetter(index)) letter->setColor(color);
}

void SmartText::setFontName(std::string_view name) {
    label_->setFont(name, getFontSize());
    refit();
}

void SmartText::setFontSize(float size) {
    label_->setFont(getFontName(), size);
    refit();
}

SmartText::Type SmartText::getType() const {
    return Fonts::getInstance().isFile(getFontName()) ? Type::ttf : Type::system;
}

void SmartText::setTextAreaSize(Size size) {
    label_->setDimensions(size);
    setContentSize(isIgnoreContentAdaptWithSize() ? getVirtualRendererSize() : size);
}

void SmartText::setTextHorizontalAlignment(HAlign alignment) {
    label_->setAlignment(alignment, getTextVerticalAlignment());
}

void SmartText::setTextVerticalAlignment(VAlign alignment) {
    label_->setAlignment(getTextHorizontalAlignment(), alignment);
}

void SmartText::setLineHeight(float height) {
    label_->setLineHeight(height);
    refit();
}

Size SmartText::getAutoRenderSize() {
    if (isIgnoreContentAdaptWithSize()) return getVirtualRendererSize();
    // Lifts the label's box just long enough to measure the text, then puts back the widget's size
    // as the box.
    label_->setDimensions({});
    const Size unbounded = getVirtualRendererSize();
    label_->setDimensions(getContentSize());
    return unbounded;
}

void SmartText::enableShadow(Color color, Vec2 offset, int blurRadius) {
    label_->enableShadow({color, offset, blurRadius});
}

void SmartText::enableOutline(Color color, int size) {
    label_->enableOutline(color, size);
    refit();
}

void SmartText::enableGlow(Color color) {
    if (getType() != Type::ttf) return;
    // The outline goes first, and disableEffect refits the widget to the label without it.
    disableEffect(LabelEffect::outline);
    label_->enableGlow(color);
}

void SmartText::disableEffect(LabelEffect effect) {
    label_->disableEffect(effect);
    if (effect == LabelEffect::all || effect == LabelEffect::outline) refit();
}

void SmartText::adaptRenderers() {
    // The flag is cleared before the work, so a size change during it would be remembered for the
    // next call.
    if (std::exchange(labelNeedsAdapting_, false)) labelScaleChangedWithSize();
}

void SmartText::labelScaleChangedWithSize() {
    if (isIgnoreContentAdaptWithSize()) {
        normalScale_ = {1, 1};
    } else {
        label_->setDimensions(getContentSize());
        // An empty label would mean dividing by zero, so normalScale_ keeps its last value here.
        if (label_->width() <= 0 || label_->height() <= 0) return label_->setScale(1);
        // A label 50 high in a widget 40 high is scaled by 40 / 50 = 0.8 vertically.
        normalScale_ = {width() / label_->width(), height() / label_->height()};
    }
    label_->setScale(normalScale_.x, normalScale_.y);
    label_->setPosition(getContentSize().center());
}

void SmartText::onPressStateChangedToNormal() {
    if (growsWhenPressed_) label_->setScale(normalScale_.x, normalScale_.y);
}

void SmartText::onPressStateChangedToPressed() {
    // Starts from normalScale_ and not the current scale, so repeated calls do not add up: 0.8
    // becomes 1.3 each time.
    if (growsWhenPressed_) label_->setScale(normalScale_.x + kPressedGrowth, normalScale_.y + kPressedGrowth);
}

void SmartText::copySpecialProperties(const Widget& widget) {
    const auto* model = dynamic_cast<const SmartText*>(&widget);
    if (!model) return;
    setFontName(model->getFontName());
    setFontSize(model->getFontSize());
    setTextColor(model->getTextColor());
    setString(model->getString());
    growsWhenPressed_ = model->growsWhenPressed_;
    label_->setAlignment(model->getTextHorizontalAlignment(), model->getTextVerticalAlignment());
    setTextAreaSize(model->getTextAreaSize());
    // Must follow setTextAreaSize, which sets the content size as well and would overwrite this
    // one.
    setContentSize(model->getContentSize());
    if (model->getLabelEffectType() == LabelEffect::outline)
        enableOutline(model->getEffectColor(), model->getOutlineSize());
    // Relies on the font name copied above, as enableGlow does nothing unless the font is a file.
    if (model->getLabelEffectType() == LabelEffect::glow) enableGlow(model->getEffectColor());
    if (model->isShadowEnabled()) label_->enableShadow(model->shadow());
}

}  // namespace quorvane
