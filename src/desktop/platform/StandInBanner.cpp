/*
 * Builds a captioned plate over the given area, either as a low strip or as a taller card with a
 * picture above the caption.
 */
#include "desktop/platform/StandInBanner.h"

#include "app/Fonts.h"
#include "app/LocaleManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

constexpr float kStripHeight = 50;
constexpr Color kPale{184, 196, 224};

}  // namespace

Handle<Node> createStandInBanner(const Rect& area) {
    // A height of exactly 50 still makes a strip.
    const bool isStrip = area.size.height <= kStripHeight;
    const auto plate = Sprite::create(isStrip ? "desktop/banner.png" : "desktop/card.png");
    plate->setContentSize(area.size);
    plate->setPosition(area.center());

    // Children are placed in the plate's own coordinates, so this comes from the size alone,
    // wherever the area lies.
    const Vec2 middle = area.size.center();
    if (!isStrip) plate->add(Sprite::create("UI/Crystal/crystal_01.png"), middle + Vec2(0, 30));
    const auto caption = Label::create(LocalizedString("TEXT_DESKTOP_AD_BANNER"), fonts::kGothic, 18);
    plate->add(caption, isStrip ? middle : middle - Vec2(0, 56))->setTextColor(kPale);
    return plate;
}

}  // namespace quorvane::desktop
