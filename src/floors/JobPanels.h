#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Fwd.h"
#include "floors/FloorRules.h"
#include "floors/PowerReadout.h"

namespace quorvane {

/// What a floor's drawer holds: the job's introduction until its first unit is hired, then its figures and items.
class JobPanels {
public:
    struct Buttons {
        std::function<void()> add;
        std::function<void(int item)> item;
    };

    /// Builds both panels in `slider`, just beyond the screen's right edge.
    JobPanels(engine::Node& slider, int floorNumber, float y, const Buttons& buttons);

    /// Both panels have this one's place and size.
    const engine::Handle<engine::Sprite>& background() const { return introPanelBackground; }
    bool showsIntro() const;
    void showHired();
    void showLevel(int units);
    void showAttack(std::int64_t attack);
    void showItems(int units, const floorRules::ItemsBought& bought);
    bool isItemAvailable(int item) const;
    bool isItemOwned(int item) const;

private:
    void buildIntroPanel(float y, const Buttons& buttons);
    void buildHiredPanel(const Buttons& buttons);
    void addAttackReadout();
    void addItem(int item, engine::Vec2 position, engine::Menu& menu, const Buttons& buttons);
    engine::Handle<engine::Sprite> createTitle() const;

    int floorNumber_;
    engine::Handle<engine::Node> introPanel, hiredPanel;
    engine::Handle<engine::Sprite> introPanelBackground;
    PowerReadout attack_;
    engine::Handle<engine::Label> levelLabel;
    std::array<engine::Handle<engine::MenuItemImage>, kItemsPerFloor> itemButtons;
    std::array<engine::Handle<engine::Sprite>, kItemsPerFloor> boughtMarks, lockedMarks;
};

}  // namespace quorvane
