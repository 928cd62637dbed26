/*
 * Builds a modal window in the overlay by stacking texts, rows and buttons downwards. Each adding
 * method places its nodes at `-depth_`, measured from the window's top centre, and then increases
 * `depth_` by the room it took. The panel picture is cut to the final depth, so it comes after all
 * the content, and `popUp` then centres the finished window on the screen. A click on a button
 * removes the dialog and calls the choice's function, if it has one.
 */
#include "app/widgets/PlatformDialog.h"

#include <algorithm>

#include "app/Fonts.h"
#include "app/LocaleManager.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kPanelPicture = "desktop/panel.png";
constexpr Size kPanelSize{560, 420};
/// The height of the panel's top and bottom ends, which hold its ornaments and are never stretched.
constexpr float kPanelEnd = 48;

constexpr float kMargin = 40, kGap = 24, kButtonGap = 12;
constexpr float kContentWidth = kPanelSize.width - 2 * kMargin;
constexpr float kRowHeight = 44, kButtonHeight = 72, kSmallButtonWidth = 232, kButtonPadding = 20;
constexpr float kTitleSize = 34, kTextSize = 26, kMessageSize = 22, kNoteSize = 18, kLineSpacing = 8;
constexpr Color kGold{255, 222, 120}, kPale{184, 196, 224}, kDim{128, 138, 168};

// Sizes above 22 are bold, which takes in the title, the row names and the button labels.
// Messages, row values and notes stay plain.
Handle<Label> makeLabel(const std::string& text, float fontSize, Color color, float width = 0) {
    auto label = Label::create(text, fonts::kGothic, fontSize, {width, 0}, HAlign::center);
    label->setTextColor(color);
    if (fontSize > kMessageSize) label->enableBold();
    return label;
}

// Only ever scales down: a label 600 wide gets 0.8 to fit 480, and one that fits already is left
// alone.
void shrinkToFit(Label& label, float width) {
    if (label.width() > width) label.setScale(width / label.width());
}

/// A horizontal band of the panel's picture, stretched to a height.
Handle<Node> panelSlice(float bottom, float height, float stretchedHeight) {
    // The node is a window onto the picture: the sprite is lowered by `bottom`, and what lies
    // outside `height` is clipped. The scale is put on the node, so the clipped band and its
    // picture stretch together.
    auto slice = Node::create();
    slice->setContentSize({kPanelSize.width, height});
    slice->setClipsChildren(true);
    slice->setScaleY(stretchedHeight / height);
    slice->add(Sprite::create(kPanelPicture), {0, -bottom})->setAnchorPoint(anchors::bottomLeft);
    return slice;
}

}  // namespace

void PlatformDialog::show(const Content& content) {
    Director::getInstance().overlay().add(std::make_shared<PlatformDialog>(content));
}

// Reads the overlay's children afresh on each call, so the game is released as soon as the last
// still dialog has been removed, with no flag to reset.
bool PlatformDialog::holdsTheGame() {
    return std::ranges::any_of(Director::getInstance().overlay().getChildren(), [](const Handle<Node>& child) {
        const auto* dialog = dynamic_cast<const PlatformDialog*>(child.get());
        return dialog && dialog->still_;
    });
}

PlatformDialog::PlatformDialog(const Content& content) : isNotice_(content.choices.empty()), still_(content.still) {
    setContentSize(Director::getInstance().getVisibleSize());
    setTouchMode(TouchMode::swallow);
    add(Sprite::create(dialog::kBlackoutPicture), getContentSize().center())->setContentSize(getContentSize());

    window_ = Node::create();
    // The top margin. The matching bottom margin is added after the last button, and the panel is
    // cut to the sum.
    depth_ = kMargin;
    addText(content.title, kTitleSize, kGold);
    addText(content.message, kMessageSize, colors::white);
    addRows(content.rows);
    addText(content.note, kNoteSize, kPale);
    // The notice's single choice has no function, so its button does nothing but close the dialog.
    addChoices(isNotice_ ? std::vector<Choice>{{LocalizedString("TEXT_OK")}} : content.choices);
    depth_ += kMargin;
    addPanel();
    popUp(still_);
}

void PlatformDialog::onTouchEnded(const Touch&) {
    // With choices to pick from, a tap beside the buttons is swallowed and changes nothing.
    if (isNotice_) removeFromParent();
}

void PlatformDialog::addText(const std::string& text, float fontSize, Color color) {
    if (text.empty()) return;
    const auto label = window_->add(makeLabel(text, fontSize, color, kContentWidth), {0, -depth_});
    label->setAnchorPoint(anchors::top);
    label->setLineSpacing(kLineSpacing);
    // The gap follows each text that is present, so an empty one leaves no double space behind.
    depth_ += label->height() + kGap;
}

void PlatformDialog::addRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const float y = -depth_ - kRowHeight / 2;
        // The value comes first because its width decides what is left for the name: beside a
        // value 100 wide the name gets 480 - 100 - 24 = 356 and is shrunk if it is longer.
        const auto value = window_->add(makeLabel(row.value, kMessageSize, kGold), {kContentWidth / 2, y});
        value->setAnchorPoint(anchors::right);
        const auto name =
            window_->add(makeLabel(row.name, kTextSize, row.dimmed ? kDim : colors::white), {-kContentWidth / 2, y});
        name->setAnchorPoint(anchors::left);
        shrinkToFit(*name, kContentWidth - value->width() - kGap);
        depth_ += kRowHeight;
    }
    if (!rows.empty()) depth_ += kGap;
}

void PlatformDialog::addChoices(const std::vector<Choice>& choices) {
    if (choices.size() == 2) {
        // Puts the outer edges of the pair on the edges of the content: (480 - 232) / 2 = 124, so
        // the buttons span -240 to -8 and 8 to 240.
        constexpr float kOffset = (kContentWidth - kSmallButtonWidth) / 2;
        addButton(choices[0], "desktop/button_small", -kOffset);
        addButton(choices[1], "desktop/button_small", kOffset);
        depth_ += kButtonHeight;
        return;
    }
    for (const Choice& choice : choices) {
        addButton(choice, "desktop/button", 0);
        depth_ += kButtonHeight + kButtonGap;
    }
    // Takes back the gap after the last button. Three buttons need 3 * 84 - 12 = 240. The list
    // holds at least one choice, since a notice is given its own, so there is a gap to take back.
    depth_ -= kButtonGap;
}

void PlatformDialog::addButton(const Choice& choice, const std::string& picture, float x) {
    const auto button =
        window_->add(Button::create(picture + ".png", picture + "_press.png"), {x, -depth_ - kButtonHeight / 2});
    const auto label =
        button->add(makeLabel(choice.label, kTextSize, colors::white), button->getContentSize().center());
    shrinkToFit(*label, button->width() - 2 * kButtonPadding);
    button->addClickEventListener([this, chosen = choice.chosen] {
        removeFromParent();
        if (chosen) chosen();
    });
}

// The ends keep their height and the middle takes up the rest. At a depth of 400 the top lies from
// -48 to 0, the middle is 304 tall from -352 to -48, and the bottom reaches down to -400. Even an
// empty notice is 40 + 72 + 40 = 152 deep, which leaves the middle 56.
void PlatformDialog::addPanel() {
    constexpr float kLeft = -kPanelSize.width / 2;
    constexpr int kBehind = -1;
    window_->add(panelSlice(kPanelSize.height - kPanelEnd, kPanelEnd, kPanelEnd), {kLeft, -kPanelEnd}, kBehind);
    window_->add(panelSlice(kPanelEnd, kPanelSize.height - 2 * kPanelEnd, depth_ - 2 * kPanelEnd),
                 {kLeft, kPanelEnd - depth_}, kBehind);
    window_->add(panelSlice(0, kPanelEnd, kPanelEnd), {kLeft, -depth_}, kBehind);
}

void PlatformDialog::popUp(bool still) {
    const auto pivot = add(Node::create(), getContentSize().center());
    // Raising the window by half its depth puts its middle on the pivot, so it grows from its
    // centre and not from its top edge. Rounding keeps the offset whole when the depth is odd.
    pivot->add(window_, {0, std::round(depth_ / 2)});
    // This must come before the scale is set: with no actions running, a still dialog would stay
    // at 0.9.
    if (still) return;
    pivot->setScale(0.9f);
    pivot->run(easeBackOut(scaleTo(0.2f, 1)));
}

}  // namespace quorvane
