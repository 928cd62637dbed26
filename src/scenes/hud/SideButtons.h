#pragma once

#include <functional>
#include <vector>

#include "engine/Fwd.h"

namespace quorvane {

class TitleScene;

/// The buttons that float over the field: record, screenshot and sound down the left edge, the two scroll buttons
/// and the fireball warning. Their taps go to the main scene.
class SideButtons {
public:
    SideButtons(TitleScene& scene, const engine::Rect& header);

    engine::Handle<engine::Menu> buttonMenu;
    engine::Handle<engine::MenuItemImage> toBottomButton, toTopButton;
    engine::Handle<engine::Sprite> shareBadge, newAchBadge;

    void showSound(bool on);
    /// The buttons of the column step out of the way of what they would cover.
    void giveWay(const std::function<bool(const engine::Rect&)>& wouldCover);
    /// A sticker shows only on its button, so it goes too while that steps out of the way.
    void showBadges(bool newAchievement, bool shareBonus);
    /// The right edge of the column down the screen's left edge.
    float columnRight() const;
    /// The whole column, with the stickers that show on it at their largest.
    engine::Rect columnBox() const;
    bool isWarningShown() const;
    /// The warning's two lines blink in turn.
    void showWarning(bool on);
    /// Both lines, in screen points, while the warning is up, whether they show or give way; empty otherwise.
    engine::Rect warningArea() const;
    /// The warning's lines step out of the way of an open menu or a damaged floor's plate under them, as the arrows
    /// do; the red strips down the screen's edges still tell of the fireball.
    void warningGivesWay(bool away);
    /// In screen points, what of the column, the arrows and the warning shows.
    std::vector<engine::Rect> shownBoxes() const;

private:
    void makeColumn(TitleScene& scene, const engine::Rect& header);
    void makeWarningAndScrollButtons(TitleScene& scene, const engine::Rect& header);
    void addBadges(engine::Node& scene);

    engine::Handle<engine::MenuItemImage> recordButton, screenshotButton, soundButton;
    engine::Handle<engine::MenuItemImage> warningButton1, warningButton2;
    bool warningOn_ = false;
};

}  // namespace quorvane
