#pragma once

#include "engine/Fwd.h"
#include "scenes/main/ScreenPicture.h"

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

    /// What the owner would show with nothing in the way.
    struct Wanted {
        bool arrowUp = false, arrowDown = false, newAchievement = false, shareBonus = false;
    };

    void showSound(bool on);
    /// The column's buttons and stickers, the arrows and the warning, each where it stands; the arrow up waits while
    /// the warning is up, where it would stand.
    void addTo(ScreenPicture& picture, const Wanted& wanted) const;
    /// Each shows as the picture says, stepped out of the way of what it would cover. A sticker goes with its button.
    /// The warning's lines go on blinking unseen while they give way, so that they come back in step; the red strips
    /// down the screen's edges still tell of the fireball.
    void follow(const ScreenPicture& picture);
    /// The right edge of the column down the screen's left edge.
    float columnRight() const;
    /// The whole column, with the stickers that show on it at their largest.
    engine::Rect columnBox() const;
    bool isWarningShown() const;
    /// The warning's two lines blink in turn.
    void showWarning(bool on);
    /// Both lines, in screen points, while the warning is up, whether they show or give way; empty otherwise.
    engine::Rect warningArea() const;

private:
    void makeColumn(TitleScene& scene, const engine::Rect& header);
    void makeWarningAndScrollButtons(TitleScene& scene, const engine::Rect& header);
    void addBadges(engine::Node& scene);

    engine::Handle<engine::MenuItemImage> recordButton, screenshotButton, soundButton;
    engine::Handle<engine::MenuItemImage> warningButton1, warningButton2;
    bool warningOn_ = false;
};

}  // namespace quorvane
