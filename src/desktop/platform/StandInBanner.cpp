#include "desktop/platform/StandInBanner.h"

#include <algorithm>

#include "app/Fonts.h"
#include "app/LocaleManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

constexpr float kLookSeconds = 0.1f, kFadeOutSeconds = 0.1f, kFadeInSeconds = 0.4f;
constexpr float kStripHeight = 50;
constexpr Color kPale{184, 196, 224};

bool overlap(const Rect& a, const Rect& b) {
    return a.origin.x < b.right() && b.origin.x < a.right() && a.origin.y < b.top() && b.origin.y < a.top();
}

Rect onScreen(const Node& node) {
    const Vec2 from = node.convertToWorldSpace({}), to = node.convertToWorldSpace({node.width(), node.height()});
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

/// What is as wide as the screen is a backdrop that swallows taps, not a control.
bool hasControlIn(const Node& node, const Rect& area, float screenWidth) {
    if (!node.isVisible()) return false;
    if (dynamic_cast<const Widget*>(&node) || dynamic_cast<const MenuItemImage*>(&node)) {
        const Rect bounds = onScreen(node);
        if (bounds.size.width < screenWidth && overlap(bounds, area)) return true;
    }
    return std::ranges::any_of(node.getChildren(),
                               [&](const auto& child) { return hasControlIn(*child, area, screenWidth); });
}

}  // namespace

StandInBanner::StandInBanner(const Rect& area) {
    setPosition(area.origin);
    setContentSize(area.size);
    setCascadeOpacityEnabled(true);
    setVisible(false);
    schedule("look", kLookSeconds, [this](float) { giveWay(); });
}

void StandInBanner::show() {
    if (isVisible()) return;
    // Made anew, since banners are created before the player has chosen a language.
    removeAllChildren();
    addFace();
    stopAllActions();
    setOpacity(0);
    givingWay_ = true;
    setVisible(true);
}

void StandInBanner::addFace() {
    const bool isStrip = height() <= kStripHeight;
    const Vec2 middle = getContentSize().center();
    add(Sprite::create(isStrip ? "desktop/banner.png" : "desktop/card.png"), middle)->setContentSize(getContentSize());
    if (!isStrip) add(Sprite::create("UI/Crystal/crystal_01.png"), middle + Vec2(0, 30));
    const auto caption = Label::create(LocalizedString("TEXT_DESKTOP_AD_BANNER"), fonts::kGothic, 18);
    add(caption, isStrip ? middle : middle - Vec2(0, 56))->setTextColor(kPale);
}

bool StandInBanner::isInTheWay() const {
    const Rect area = getBoundingBox();
    const bool underLargerBanner = std::ranges::any_of(getParent()->getChildren(), [&](const auto& other) {
        return other->isVisible() && other->height() > height() && overlap(other->getBoundingBox(), area);
    });
    const Director& director = Director::getInstance();
    const Scene* scene = director.getRunningScene();
    return underLargerBanner || (scene && hasControlIn(*scene, area, director.getVisibleSize().width));
}

void StandInBanner::giveWay() {
    if (!isVisible() || isInTheWay() == givingWay_) return;
    givingWay_ = !givingWay_;
    stopAllActions();
    run(givingWay_ ? fadeOut(kFadeOutSeconds) : fadeIn(kFadeInSeconds));
}

}  // namespace quorvane::desktop
