/*
 * Slides a panel in from the right edge and works out from a touch which end it should go to. The
 * slider's x runs from 0, shut, to minus `travel()`, open, and the tab, which is moved separately,
 * follows the same offset. A touch goes through `press`, `drag` and then `release` or `cancel`;
 * these last two only return an answer, and the caller passes it to `slide`.
 */
#include "floors/Drawer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kShutTab = "UI/btn_open.png";
constexpr const char* kOpenTab = "UI/btn_return.png";

Action glideTo(Vec2 position) {
    return easeInOut(moveTo(0.5f, position), 3);
}

}  // namespace

Handle<Sprite> Drawer::createTab() {
    auto tab = Sprite::create(kShutTab);
    tab->setPositionX(Game::SCREEN_SIZE.width - tab->width() / 2);
    return tab;
}

float Drawer::travel() {
    // A screen 200 wider than the base size adds 100, since half of the extra width lies on each
    // side of the middle.
    return kTravel + std::max(0.0f, (Game::SCREEN_SIZE.width - Game::SCREEN_BASE_SIZE.width) / 2);
}

Drawer::Drawer(Handle<Node> slider, Handle<Node> panel, Handle<Sprite> tab)
    : slider_(std::move(slider)), panel_(std::move(panel)), tab_(std::move(tab)) {}

Rect Drawer::coverBox() const {
    Rect now = panel_->screenBox();
    // Away from its place at the edge, the tab goes with the panel.
    if (now.left() < Game::SCREEN_SIZE.width) now = now.merged(tab_->screenBox());
    if (!open_) return now;
    // The tab's left edge once the slide in has ended.
    const float left = Game::SCREEN_SIZE.width - travel() - tab_->width();
    return now.merged({left, now.bottom(), Game::SCREEN_SIZE.width - left, now.size.height});
}

std::optional<Rect> Drawer::openBox() const {
    if (!open_) return std::nullopt;
    const Rect panel = panel_->getBoundingBox();
    // The panel's box is relative to the slider, so the full slide is taken off wherever the
    // slider is now.
    return Rect({panel.left() - travel(), panel.bottom()}, panel.size);
}

void Drawer::slide(bool close, std::function<void()> done) {
    if (open_ == close) playSfx(close ? sfx::kCloseButton : sfx::kNormalButton);
    open_ = !close;
    restsShut_ = false;

    const float x = close ? 0 : -travel();
    slider_->stopAllActions();
    const auto settle = [this, close] { restsShut_ = close; };
    // The rest flag is set before `done` runs, so the callback already sees the final state.
    slider_->run(sequence(glideTo({x, 0}), call(settle), call(std::move(done))));
    tab_->stopAllActions();
    tab_->run(glideTo({tabX(x), tab_->getPositionY()}));
    tab_->setPicture(close ? kShutTab : kOpenTab);
}

void Drawer::press(Vec2 point, float offsetY) {
    if (!tab_->isVisible() || tab_->hasRunningActions()) return;

    const Vec2 panelCenter = panel_->getPosition() + Vec2(slider_->getPositionX(), 0);
    if (tower::isTouched(*tab_, point, offsetY)) {
        dragMode = Grip::tab;
        pressPoint = point;
    } else if (dragMode == Grip::none &&
               tower::isWithinReach(point, panelCenter, tower::fingerReach(*panel_), offsetY)) {
        dragMode = Grip::panel;
        pressPoint = point;
    }
}

void Drawer::drag(Vec2 point) {
    const float dx = point.x - pressPoint.x;
    if (dragMode == Grip::none || dx > travel()) return;

    // Counted from the press, not from the last move: an open drawer with a travel of 580 and a
    // finger 100 to the right stands at -480.
    const float x = (open_ ? -travel() : 0) + dx;
    restsShut_ = false;
    slider_->setPosition({x, 0});
    tab_->setPositionX(tabX(x));
}

// True means shut, as for `close` in `slide`.
std::optional<bool> Drawer::release(Vec2 point) {
    const Grip grip = std::exchange(dragMode, Grip::none);
    if (grip == Grip::none) return std::nullopt;

    const Vec2 moved = point - pressPoint;
    const Size band = tower::fingerReach(*tab_);
    if (std::abs(moved.y) < band.height) {
        const bool tappedTab = grip == Grip::tab && std::abs(moved.x) < band.width;
        // A tap on the tab switches the state; otherwise a move to the right shuts the drawer, and
        // anything else opens it.
        return tappedTab ? open_ : moved.x > 0;
    }

    // The finger has strayed, so the nearer end wins.
    const float beyondHalfway = slider_->getPositionX() + travel() / 2;
    // With a travel of 580, a slider at -200 gives 90 and shuts, and one at -400 gives -110 and
    // opens. Exactly halfway, the state switches.
    return beyondHalfway == 0 ? !open_ : beyondHalfway > 0;
}

std::optional<bool> Drawer::cancel() {
    if (std::exchange(dragMode, Grip::none) == Grip::none) return std::nullopt;
    return !open_;
}

float Drawer::tabX(float sliderX) const {
    return Game::SCREEN_SIZE.width - tab_->width() / 2 + sliderX;
}

}  // namespace quorvane
