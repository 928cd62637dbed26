/*
 * Builds the courtyard's ground, altar circle, priest and job bases, and changes them as the
 * battle goes on. `build` must come first: it creates the sprites that the other methods use and
 * measures the ground, whose size places the altar and the bases. `pray` and `rest` drive the
 * priest, `lightCircle` and `dimCircle` the altar, and `update` reveals bases.
 */
#include "battle/footer/FooterScenery.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr std::string_view kPriestAtRest = "UI/footer_priest_01.png";
constexpr int kGroundZ = 1, kFigureZ = 2, kCircleZ = 10;

/// From the middle of the courtyard.
constexpr std::array<Vec2, tower::kJobCount> kBasePlaces = {
    {{-140, 70}, {240, 0}, {-200, 30}, {-237, -10}, {150, 80}, {-226, -70}, {178, -70}, {200, 40}, {0, -100}}};

void glow(Sprite& sprite, float wait) {
    // Made transparent before it is shown, so a circle left opaque by the last summon doesn't
    // flash up during the wait.
    sprite.setOpacity(0);
    sprite.setVisible(true);
    sprite.run(sequence(delay(wait), fadeIn(0.3f)));
}

}  // namespace

void FooterScenery::build(Node& parent) {
    const float middle = Game::SCREEN_CENTER.x;
    const auto ground = parent.add(Sprite::create("BG/bg_footer.png"), kGroundZ);
    size_ = ground->getContentSize();
    ground->setPosition({middle + 20, size_.height / 2});

    const Vec2 altar{middle - 3, size_.height - 93};
    circle_ = parent.add(Sprite::create("effects/summon_base.png"), altar, kCircleZ);
    light_ = parent.add(Sprite::create("effects/summon_light.png"), altar, kCircleZ);
    dimCircle();

    priest_ = parent.add(Sprite::create(kPriestAtRest), kFigureZ);
    priest_->setPosition({middle, size_.height - priest_->height() + 20});
    prayer_ = animate(Animation::numbered("UI/footer_priest_{:02}.png", 1, 2, 0.05f));

    addBases(parent);
}

void FooterScenery::addBases(Node& parent) {
    const Vec2 middle{Game::SCREEN_CENTER.x, size_.height / 2};
    for (std::size_t i = 0; i < bases_.size(); ++i) {
        // Pictures count from 1 and the array from 0: `bases_[0]` shows `job_base_01`.
        const auto base = Sprite::create(fmt::format("jobBase/job_base_{:02}.png", i + 1));
        base->setVisible(false);
        bases_[i] = parent.add(base, middle + kBasePlaces[i], kFigureZ);
    }
    // The last job's base gets an aura of its own, placed behind it by the negative z.
    Sprite& shrine = *bases_.back();
    const auto aura = shrine.add(Sprite::create("Char/9_ef1.png"), shrine.getContentSize().center(), -1);
    aura->run(repeatForever(animate(Animation::numbered("Char/9_ef{}.png", 1, 4, 0.2f))));
}

void FooterScenery::update() {
    const auto& hired = Game::getInstance().jobLevel;
    for (std::size_t i = 0; i < bases_.size(); ++i) {
        // `jobLevel` is indexed by job number, `bases_` by job - 1. Nothing here hides a base
        // again, so it stays once shown.
        if (hired[i + 1] >= 1) bases_[i]->setVisible(true);
    }
}

void FooterScenery::pray() {
    // Ends a prayer still under way, so that quick taps don't leave two animations running on the
    // priest.
    rest();
    priest_->run(sequence(prayer_, call([this] { priest_->setPicture(kPriestAtRest); })));
}

void FooterScenery::rest() {
    priest_->stopAllActions();
    priest_->setPicture(kPriestAtRest);
}

void FooterScenery::lightCircle() {
    glow(*circle_, 0);
    // Starts when the circle's own fade of 0.3 seconds is over.
    glow(*light_, 0.3f);
}

void FooterScenery::dimCircle() {
    circle_->setVisible(false);
    light_->setVisible(false);
}

}  // namespace quorvane
