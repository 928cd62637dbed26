#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "floors/Drawer.h"
#include "floors/FloorDamage.h"
#include "floors/JobBases.h"
#include "floors/JobPanels.h"
#include "floors/Walls.h"

namespace quorvane {

/// A floor of the tower and the job that lives on it. It never opens the shop itself: it leaves a request in `Game`.
class Floor {
public:
    Floor() = default;
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    /// Builds floor `number`, 1 to 9, as the saved game has it. Saved damage shows with the first `disableCategory`.
    void init(engine::Node& battleNode, int number);
    /// The highest open floor has walls but no tab yet.
    void setVisableByEnableLevel(int floorsOpen);
    void enableBtnByLv(int floorsOpen);
    void changeForwardByZ();
    void layerUpLevelbtnCallback() {}

    /// The bases shown.
    int getEnableForward() const { return bases_->shown(); }
    /// Where a soldier is born.
    engine::Vec2 getCharCreatePoint() const { return bases_->randomDoor(); }

    /// 0 while damaged. Also brings the menu's figures and items up to date.
    std::int64_t getAttackBySecond();
    static std::string getStringByScore(std::int64_t value);

    /// Shows the damage and prices the repair, if `Game` says that the floor has been hit.
    void disableCategory(bool withSound);
    bool isDisableCategory() const { return damaged; }
    /// On the screen; empty while the floor is whole.
    engine::Rect damagePlateBox() const { return damage_->plateBox(); }
    void hideCriesMeeting(const std::vector<engine::Rect>& screenBoxes) { damage_->hideCriesMeeting(screenBoxes); }
    /// Holds the menu shut while the floor is damaged.
    void updateDamage();
    /// After a purchase: changes to the hired panel once the job has a unit.
    void isBuild();
    /// After a purchase: ends repaired damage, raises the walls and adds bases.
    void buildForward();

    void setTouchEnable(bool enabled) { touchEnabled = enabled; }
    /// Slides the menu shut or open.
    void setEnableMenu(bool close);
    const Drawer& drawer() const { return *drawer_; }
    void enableMenubtnCallback() { setEnableMenu(drawer_->isOpen()); }
    void enableMenuFinishCallback();
    /// Asks for the shop's hire or repair view.
    void updatebtnCallback();
    void itemBtnCallback(int item);

    /// `offsetY` is how far the field is scrolled.
    bool onTouchBegan(const engine::Touch& touch, float offsetY);
    void onTouchMoved(const engine::Touch& touch, float offsetY);
    void onTouchEnded(const engine::Touch& touch, float offsetY);
    void onTouchCancelled(const engine::Touch& touch, float offsetY);

private:
    /// What the attack depends on.
    struct Troops {
        int units = 0;
        floorRules::ItemsBought items{};

        bool operator==(const Troops&) const = default;
    };

    void buildMenu(engine::Node& battleNode);
    void endDamage();
    int units() const;
    bool isTutorialFloor() const { return floorNumber == 1; }
    bool isHeldOpenByTutorial() const;
    bool followsTutorialFinger();

    int floorNumber = 0;
    engine::Handle<engine::Node> rootNode;
    engine::Handle<engine::Sprite> menuTab;
    std::optional<Walls> walls_;
    std::optional<JobBases> bases_;
    std::optional<JobPanels> panels_;
    std::optional<Drawer> drawer_;
    std::optional<FloorDamage> damage_;
    bool touchEnabled = false;
    bool damaged = false;

    std::optional<Troops> shownTroops_;
    std::int64_t attack_ = 0;
    int sortedForFloors_ = 0;
};

// The floors differ only in their row of `floorRules::kind`, which the number given to `init` selects.
using Level1 = Floor;
using Level2 = Floor;
using Level3 = Floor;
using Level4 = Floor;
using Level5 = Floor;
using Level6 = Floor;
using Level7 = Floor;
using Level8 = Floor;
using Level9 = Floor;

}  // namespace quorvane
