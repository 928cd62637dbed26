/*
 * Covers the screen with a dark layer that swallows touches, puts a panel on it and counts down
 * through a chain of delayed calls. The close button and the end of the count both lead to end,
 * which removes the card and reports whether it was seen through. The texts must be added before
 * the count starts, because countDown writes to the label that addTexts creates.
 */
#include "desktop/platform/StandInCard.h"

#include "app/Fonts.h"
#include "app/LocaleManager.h"
#include "app/TextFormat.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

constexpr float kTextWidth = 480;
constexpr Color kGold{255, 222, 120}, kPale{184, 196, 224};

}  // namespace

StandInCard::StandInCard(const Content& content, std::function<void(bool)> onEnd) : onEnd_(std::move(onEnd)) {
    setContentSize(Director::getInstance().getVisibleSize());
    setTouchMode(TouchMode::swallow);
    add(Sprite::create(dialog::kBlackoutPicture), getContentSize().center())->setContentSize(getContentSize());

    const auto panel = add(Sprite::create("desktop/panel.png"), getContentSize().center());
    addTexts(*panel, content);
    const auto crystal = panel->add(Sprite::create("UI/Crystal/crystal_01.png"), {panel->width() / 2, 256});
    // The two moves cancel out, 8 up and 8 down, so the crystal does not drift however long the
    // card stays.
    crystal->run(repeatForever(sequence(easeSineInOut(moveBy(0.8f, {0, 8})), easeSineInOut(moveBy(0.8f, {0, -8})))));
    panel->add(Button::create(dialog::kClosePicture), {panel->width() - 15, panel->height()})
        ->addClickEventListener([this] { end(/*seenToTheEnd=*/false); });

    panel->setScale(0.9f);
    panel->run(easeBackOut(scaleTo(0.2f, 1)));
    countDown(content.seconds);
}

void StandInCard::addTexts(Node& panel, const Content& content) {
    const auto write = [&panel](const std::string& text, float size, Color color, float y) {
        auto label = Label::create(text, fonts::kGothic, size, {kTextWidth, 0}, HAlign::center);
        label->setTextColor(color);
        label->setLineSpacing(8);
        return panel.add(label, {panel.width() / 2, y});
    };
    write(LocalizedString(content.title), 34, kGold, 356)->enableBold();
    write(LocalizedString(content.message), 22, colors::white, 146);
    countdown_ = write({}, 20, kPale, 58);
}

// Each call shows its number and books the next for a second later: from 3 it shows 3, 2 and 1,
// then ends on 0. The first number must be positive, as a negative one would never meet 0.
void StandInCard::countDown(int secondsLeft) {
    if (secondsLeft == 0) return end(/*seenToTheEnd=*/true);
    countdown_->setString(formatText(LocalizedString("TEXT_DESKTOP_AD_COUNTDOWN"), secondsLeft));
    run(after(1, [this, secondsLeft] { countDown(secondsLeft - 1); }));
}

void StandInCard::end(bool seenToTheEnd) {
    removeFromParent();
    onEnd_(seenToTheEnd);
}

}  // namespace quorvane::desktop
