#include "scenes/hud/SaveNotice.h"

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/MainScreen.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kPlate = "UI/save_notice.png";
/// Halfway between the top of the altar, with the field at its foot, and the foot of the casino's sign, with the field
/// at its top: of what takes a tap, only the floors pass there, and their tabs keep to the edge.
constexpr float kMiddleOverFooter = 490;
/// The casino has its table and buttons there; its dancers' stage, under the header, takes no taps.
constexpr float kMiddleUnderTopInCasino = 232;
/// From the plate's middle: the red band across its top, and the room for words under the band.
constexpr float kHeadlineAbove = 53, kBodyBelow = 16;
constexpr Size kHeadlineBox{330, 26}, kBodyBox{320, 96};
constexpr float kHeadlineSize = 20, kBodySize = 18;
constexpr Color kHeadlineColor{255, 240, 214}, kBodyColor{210, 248, 255};

}  // namespace

const char* saveFailureReasonKey(SaveFailure failure) {
    switch (failure) {
        case SaveFailure::noSpace: return "TEXT_SAVE_NO_SPACE";
        case SaveFailure::noPermission: return "TEXT_SAVE_NO_PERMISSION";
        default: return "TEXT_SAVE_WRITE_ERROR";
    }
}

SaveNotice::SaveNotice(const MainScreen& screen) : screen_(screen) {}

Handle<SaveNotice> SaveNotice::create(const MainScreen& screen) {
    auto notice = std::make_shared<SaveNotice>(screen);
    notice->addPlate();
    notice->setVisible(false);
    notice->scheduleUpdate();
    return notice;
}

void SaveNotice::addPlate() {
    const Game& game = Game::getInstance();
    add(Sprite::create(kPlate));
    headline_ = add(Label::create("", game.boldFont, kHeadlineSize, kHeadlineBox, HAlign::center, VAlign::center),
                    {0, kHeadlineAbove});
    headline_->setTextColor(kHeadlineColor);
    body_ =
        add(Label::create("", game.labelFont, kBodySize, kBodyBox, HAlign::center, VAlign::center), {0, -kBodyBelow});
    body_->setTextColor(kBodyColor);
}

void SaveNotice::update(float /*dt*/) {
    // The store's thread may change its mind between any two frames; the notice follows at the next one.
    const SaveFailure failure = Preferences::getInstance().saveFailure();
    if (failure != shown_) show(failure);
    setPosition({Game::SCREEN_CENTER.x, screen_.casinoShowing ? Game::SCREEN_SAFE_TOP - kMiddleUnderTopInCasino
                                                              : Game::SCREEN_SAFE_BOTTOM + kMiddleOverFooter});
}

void SaveNotice::show(SaveFailure failure) {
    shown_ = failure;
    setVisible(failure != SaveFailure::none);
    if (failure == SaveFailure::none) return;
    headline_->setString(LocalizedString("TEXT_SAVE_FAILING"));
    body_->setString(LocalizedString(saveFailureReasonKey(failure)) + "\n" + LocalizedString("TEXT_SAVE_RETRYING"));
}

}  // namespace quorvane
