#include "scenes/hud/SaveNotice.h"

#include <string>

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kPlate = "UI/save_notice.png";
/// The plate's inner width less a margin at either end, and the middles of its two lines from the plate's middle.
constexpr float kLineWidth = 600, kHeadlineAbove = 13, kBodyBelow = 12;
constexpr float kHeadlineSize = 17, kBodySize = 15;
constexpr Color kHeadlineColor{255, 200, 170}, kBodyColor{210, 248, 255};

/// Two sentences on one line: after a full stop of the Japanese and Chinese kind, the next follows with no space.
std::string sentences(const std::string& first, const std::string& second) {
    return first + (first.ends_with("\u3002") ? "" : " ") + second;
}

}  // namespace

const char* saveFailureReasonKey(SaveFailure failure) {
    switch (failure) {
        case SaveFailure::noSpace: return "TEXT_SAVE_NO_SPACE";
        case SaveFailure::noPermission: return "TEXT_SAVE_NO_PERMISSION";
        default: return "TEXT_SAVE_WRITE_ERROR";
    }
}

Handle<SaveNotice> SaveNotice::create() {
    auto notice = std::make_shared<SaveNotice>();
    notice->setVisible(false);
    notice->scheduleUpdate();
    return notice;
}

void SaveNotice::update(float /*dt*/) {
    // The store's thread may change its mind between any two frames; the notice follows at the next one.
    const SaveFailure failure = Preferences::getInstance().saveFailure();
    if (failure != shown_) show(failure);
}

void SaveNotice::stopPromising() {
    for (const auto& child : Director::getInstance().overlay().getChildren()) {
        if (auto* notice = dynamic_cast<SaveNotice*>(child.get())) {
            notice->promising_ = false;
            // The game runs no more frames, so the notice must change now, and to what the store says now.
            notice->show(Preferences::getInstance().saveFailure());
        }
    }
}

void SaveNotice::show(SaveFailure failure) {
    shown_ = failure;
    setVisible(failure != SaveFailure::none);
    removeAllChildren();
    if (failure == SaveFailure::none) return;
    // Made afresh each time, since the player may have chosen a language, and with it the fonts, since the last.
    // In the banner's strip, which the field, the endings' pages and the victory screen's buttons all stand above.
    const auto plate = add(Sprite::create(kPlate));
    setPosition({Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_BOTTOM + plate->height() / 2});
    const Game& game = Game::getInstance();
    addLine(LocalizedString("TEXT_SAVE_FAILING"), game.boldFont, kHeadlineSize, kHeadlineColor, kHeadlineAbove);
    const std::string reason = LocalizedString(saveFailureReasonKey(failure));
    addLine(promising_ ? sentences(reason, LocalizedString("TEXT_SAVE_RETRYING")) : reason, game.labelFont, kBodySize,
            kBodyColor, -kBodyBelow);
}

void SaveNotice::addLine(const std::string& text, const std::string& font, float size, Color color, float y) {
    const auto line = add(Label::create(text, font, size), {0, y});
    line->setTextColor(color);
    if (line->width() > kLineWidth) line->setScale(kLineWidth / line->width());
}

}  // namespace quorvane
