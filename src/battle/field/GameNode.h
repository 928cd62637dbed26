#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace quorvane {

class LayerManager;
class PagedScrollView;
class Scenery;
class WarningStrips;

/// The scrolling field, from the altar up to the citadel, and the battle on it.
class GameNode : public engine::ScrollViewDelegate {
public:
    GameNode();
    ~GameNode() override;

    std::unique_ptr<LayerManager> layerManager;
    /// For the main scene to add, and to shake.
    engine::Handle<engine::Node> baseNode;
    engine::Handle<engine::MenuItemImage> casinoButton;
    /// From the killing hit to the kill screen.
    bool killScreenDue = false;

    /// The main scene must exist: it is handed the touches that the field's scroll view swallows.
    void init();
    void update(float dt);

    /// Both are ignored for half a second after either.
    void moveToTop();
    void moveToBottom();
    /// Scrolls to the lowest fireball.
    void movetoEmemy();
    /// 0 at the bottom of the field, negative above.
    float GetOffsetY() const;
    float GetMinOffsetY() const;
    /// What hangs under the header ends at `screenY`: a menu that opens stands below it, as it stands above the
    /// field's foot.
    void keepOpeningMenusBelow(float screenY) { menuCeiling_ = screenY; }

    /// These two cost next to nothing while nothing changes.
    void setWarningEnable(bool on);
    void setTouchEnable(bool on);
    /// Shows the bottom of the field at once.
    void show();
    /// Hides the field once the casino has covered it.
    void hide();
    void consinoBtnCallback();
    /// The field scrolls under the buttons down the left edge, which end at `x`; the casino's sign stays clear of them.
    void keepCasinoButtonRightOf(float x);
    /// On the screen and upright, so that it does not blink as it rocks.
    engine::Rect casinoSignBox() const;
    /// Once a frame, as the sign follows the field. The sign is a button and the boss's hit points are read, so it
    /// steps aside from the moment it `meets` them, or the header's band, under which it would only show cut; and it
    /// keeps aside while the field goes on the same way. Beside them, in the open, it stays. Whether it is aside.
    bool keepCasinoSignAside(bool meets);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch);

private:
    enum class AutoScroll { none, upTheField, downTheField };

    void addCasinoButton();
    void addWarningEffect();
    void createScrollView();
    void addPlinth();
    void fitScrollViewToTower();
    void bringNextBoss();
    void celebrateKill();
    void captureAndSdImg();
    void scrollByButton(float offsetY);
    void isPressMoveBtnCallback() { moveLocked = false; }
    void moveToEnemyAction();
    void holdForTutorial();
    void bringOpenedMenuIntoView();
    float offsetShowingOpenMenus(float offsetY) const;
    float offsetShowing(const engine::Rect& menu, float offsetY) const;
    void jumpTo(float offsetY);
    bool isSpecialUnitOut() const;

    engine::Handle<PagedScrollView> scrollView;
    engine::Handle<engine::Node> battleNode;
    std::unique_ptr<Scenery> scenery_;
    std::unique_ptr<WarningStrips> warningStrips_;
    bool touchStateSent_ = false;
    /// Which menus were open in the last frame, to tell when another has opened.
    std::vector<bool> menusOpen_;
    float menuCeiling_ = std::numeric_limits<float>::max();
    /// Where the casino sign's foot stood when it gave way to the hit points or the band, while it keeps aside.
    std::optional<float> signAsideSince_;
    bool moveLocked = false;
    AutoScroll autoScrollMode = AutoScroll::none;
    int autoScrollStep = 0;
};

}  // namespace quorvane
