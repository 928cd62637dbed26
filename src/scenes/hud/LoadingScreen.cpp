#include "scenes/hud/LoadingScreen.h"

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kSeconds = 5.5f;
constexpr float kDotSeconds = 0.2f;
constexpr int kMostDots = 6;
/// On the dark ground at the foot of the title picture, clear of the banner.
constexpr Vec2 kCaptionStart{-100, -495};

std::string caption(int dots) {
    return "Now Loading" + std::string(static_cast<std::size_t>(dots), '.');
}

}  // namespace

LoadingScreen::LoadingScreen(Node& scene, std::function<void()> onFinished)
    : root_(scene.add(Node::create(), Game::SCREEN_CENTER, mainZ::kLoadingScreen)) {
    // A button, so that no tap reaches the login bonus waiting underneath.
    const auto cover = root_->add(Button::create("Ads/5e696e.png", "Ads/5e696e.png"));
    cover->setScale(Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height);
    cover->setColor(colors::black);
    root_->add(Sprite::create("UI/Splash.png"), {0, 45});

    loadingLabel = root_->add(Label::create(caption(kMostDots), Game::getInstance().statFont, 30), kCaptionStart);
    loadingLabel->setAnchorPoint(anchors::left);

    root_->run(after(kSeconds, std::move(onFinished)));
}

LoadingScreen::~LoadingScreen() {
    root_->removeFromParent();
}

void LoadingScreen::animateDots(float dt) {
    loadingDotTimer -= dt;
    if (loadingDotTimer >= 0) return;
    loadingDotTimer = kDotSeconds;
    loadingDots = loadingDots % kMostDots + 1;
    loadingLabel->setString(caption(loadingDots));
}

}  // namespace quorvane
