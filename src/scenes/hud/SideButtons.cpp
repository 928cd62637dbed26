/*
 * Builds the buttons that float over the field and shows or hides them as a ScreenPicture decides.
 * Taps go straight to the scene's callbacks. addTo enters the boxes and whether they are wanted
 * into the picture, and follow then sets visibility from the picture's answers. The blinking runs
 * apart from this, through opacity, so visibility tells what shows at the moment while warningOn_
 * tells whether the warning is in force.
 */
#include "scenes/hud/SideButtons.h"

#include <algorithm>

#include "app/Game.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/ui/Menu.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

Handle<MenuItemImage> makeButton(const std::string& name, MenuItemImage::Callback onTap) {
    return MenuItemImage::create("UI/" + name + ".png", "UI/" + name + "_press.png", std::move(onTap));
}

Handle<Sprite> makeBadge(std::string_view picture) {
    auto badge = dialog::badge(picture);
    badge->setVisible(false);
    return badge;
}

// Positions are middles, so half of both heights puts the node's top edge on the other's bottom
// edge: heights of 80 and 60 set the middles 70 apart. The upper node must already have its place.
void hangUnder(Node& node, const Node& above) {
    node.setPosition(above.getPosition() - Vec2(0, (above.height() + node.height()) / 2));
}

}  // namespace

// The order matters: the menu takes buttons that must exist by then, and the badges are placed
// from the screenshot and record buttons. The callbacks hold the scene by reference, so it must
// outlive the buttons.
SideButtons::SideButtons(TitleScene& scene, const Rect& header) {
    makeColumn(scene, header);
    makeWarningAndScrollButtons(scene, header);
    buttonMenu = scene.add(Menu::create({screenshotButton, recordButton, toBottomButton, toTopButton, warningButton1,
                                         soundButton, warningButton2}),
                           mainZ::kButtons);
    addBadges(scene);
    showSound(scene.soundOn);
}

void SideButtons::makeColumn(TitleScene& scene, const Rect& header) {
    recordButton = makeButton("btn_play_record", [&scene] { scene.recordBtnCallback(); });
    screenshotButton = makeButton("btn_screenshot", [&scene] { scene.captureBtnCallback(); });
    soundButton = makeButton("btn_sound_on", [&scene] { scene.soundBtnCallback(); });

    recordButton->setPosition({recordButton->width() / 2, header.center().y - recordButton->height()});
    hangUnder(*screenshotButton, *recordButton);
    hangUnder(*soundButton, *screenshotButton);
}

void SideButtons::makeWarningAndScrollButtons(TitleScene& scene, const Rect& header) {
    const auto makeWarning = [&scene](const char* picture) {
        const std::string path = localised(picture);
        return MenuItemImage::create(path, path, [&scene] { scene.focusBtnCallback(); });
    };
    warningButton1 = makeWarning("UI/txt_emergency_02.png");
    warningButton2 = makeWarning("UI/txt_emergency_01.png");
    toTopButton = makeButton("back_top", [&scene] { scene.moveToTopBtnCallback(); });
    toBottomButton = makeButton("back_footer", [&scene] { scene.moveToBottomBtnCallback(); });

    // The first line's top edge lies 50 under the header. The arrow up shares this spot with the
    // warning, which is why addTo holds it back while the warning is on.
    const Vec2 underHeader{header.center().x, header.bottom() - warningButton1->height() / 2 - 50};
    warningButton1->setPosition(underHeader + Vec2(50, 0));
    warningButton2->setPosition(underHeader - Vec2(50, warningButton2->height()));
    toTopButton->setPosition(underHeader);
    toBottomButton->setPosition({underHeader.x, Game::SCREEN_SAFE_BOTTOM + 142});
    // These start hidden and wait for follow, or for showWarning in the case of the two lines.
    for (const auto& button : {warningButton1, warningButton2, toTopButton, toBottomButton}) button->setVisible(false);
}

// The share badge hangs on the scene and is placed in scene points, while the new badge is a child
// of the record button, placed in the button's own points, and is hidden along with it. columnBox
// has to allow for the difference.
void SideButtons::addBadges(Node& scene) {
    shareBadge = scene.add(makeBadge("UI/btn_screenshot_bonus.png"), screenshotButton->getPosition() + Vec2(14, 10),
                           mainZ::kShareBadge);
    newAchBadge =
        recordButton->add(makeBadge("UI/new.png"), {recordButton->width() - 30, recordButton->height() - 30}, 1);
}

// Both pictures change together, or a press would flash the other state.
void SideButtons::showSound(bool on) {
    soundButton->setNormalImage(on ? "UI/btn_sound_on.png" : "UI/btn_sound_off.png");
    soundButton->setSelectedImage(on ? "UI/btn_sound_on_press.png" : "UI/btn_sound_off_press.png");
}

namespace {

using Part = ScreenPicture::Part;

/// The stickers pulse from their bottom left corner between four fifths and their full size.
Rect atLargest(const Sprite& sticker) {
    // Only the size is divided by the scale, as the corner from which the sticker grows stays
    // still: 80 wide at a scale of 0.8 gives 100. A box that pulsed with the sticker could change
    // the picture's answer from frame to frame.
    const Rect now = sticker.screenBox();
    return {now.origin, {now.size.width / sticker.getScaleX(), now.size.height / sticker.getScaleY()}};
}

}  // namespace

void SideButtons::addTo(ScreenPicture& picture, const Wanted& wanted) const {
    // Nothing of the menu shows while the tutorial hides it.
    const bool on = buttonMenu->isVisible();
    picture.add(Part::record, recordButton->screenBox(), on);
    picture.add(Part::screenshot, screenshotButton->screenBox(), on);
    picture.add(Part::sound, soundButton->screenBox(), on);
    picture.add(Part::newSticker, atLargest(*newAchBadge), on && wanted.newAchievement);
    // This sticker is not part of the menu, so the menu's visibility does not count here.
    picture.add(Part::shareSticker, atLargest(*shareBadge), wanted.shareBonus);
    picture.add(Part::arrowUp, toTopButton->screenBox(), on && wanted.arrowUp && !warningOn_);
    picture.add(Part::arrowDown, toBottomButton->screenBox(), on && wanted.arrowDown);
    picture.add(Part::warning, warningArea(), on && warningOn_);
}

void SideButtons::follow(const ScreenPicture& picture) {
    recordButton->setVisible(picture.shows(Part::record));
    screenshotButton->setVisible(picture.shows(Part::screenshot));
    soundButton->setVisible(picture.shows(Part::sound));
    newAchBadge->setVisible(picture.shows(Part::newSticker));
    shareBadge->setVisible(picture.shows(Part::shareSticker));
    toTopButton->setVisible(picture.shows(Part::arrowUp));
    toBottomButton->setVisible(picture.shows(Part::arrowDown));
    const bool warning = picture.shows(Part::warning);
    for (const auto& line : {warningButton1, warningButton2}) line->setVisible(warning);
}

float SideButtons::columnRight() const {
    return recordButton->getBoundingBox().right();
}

Rect SideButtons::columnBox() const {
    const Rect top = recordButton->getBoundingBox(), bottom = soundButton->getBoundingBox();
    // The stickers pulse between four fifths and their full size.
    float right = top.right();
    if (shareBadge->isVisible()) right = std::max(right, shareBadge->getPositionX() + shareBadge->width());
    // The new badge's x counts from the button's left edge, so that edge is added. With the button
    // at 0 and 90 wide, a badge at 60 that is 50 wide moves the right edge to 110.
    if (newAchBadge->isVisible())
        right = std::max(right, top.left() + newAchBadge->getPositionX() + newAchBadge->width());
    return {{top.left(), bottom.bottom()}, {right - top.left(), top.top() - bottom.bottom()}};
}

bool SideButtons::isWarningShown() const {
    return warningOn_;
}

void SideButtons::showWarning(bool on) {
    warningOn_ = on;
    // Old actions are stopped first, since a second call with the warning on would otherwise leave
    // two loops working on the same opacity. Starting from zero opacity brings both lines back to
    // the beginning of the cycle.
    for (const auto& line : {warningButton1, warningButton2}) {
        line->setVisible(on);
        line->stopAllActions();
        line->setOpacity(0);
    }
    if (!on) return;

    // Each half lasts one second, so the cycle takes two. Since the lines run the halves in
    // opposite order, one fades in while the other fades out.
    const Action light = sequence(fadeIn(0.5f), delay(0.5f)), dark = sequence(fadeOut(0.5f), delay(0.5f));
    warningButton1->run(repeatForever(sequence(light, dark)));
    warningButton2->run(repeatForever(sequence(dark, light)));
}

Rect SideButtons::warningArea() const {
    // The test is on the flag and not on visibility, so that addTo can still offer the area after
    // follow has hidden the lines.
    if (!isWarningShown()) return {};
    return warningButton1->getBoundingBox().merged(warningButton2->getBoundingBox());
}

}  // namespace quorvane
