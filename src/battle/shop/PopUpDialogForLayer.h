#pragma once

#include <cstdint>
#include <optional>

#include "battle/shop/Offer.h"
#include "battle/shop/ShopWindow.h"

namespace quorvane {

/// The shop: the one window in which units, items, repairs, summons and knights are bought.
/// It holds the game's input lock while it is open.
class PopUpDialogForLayer {
public:
    void init();

    /// Opens on the view that the game's state selects for the category: 0 the footer, 1 to 9 a floor.
    void show(int newCategory);
    /// Closes at once, if it is open.
    void hide();
    /// Every battle frame: colours the price.
    void update();

    /// The purchase button.
    void itemBtnCallback();
    /// The close button.
    void cancelBtnCallback();

    /// The price of the next unit of the category's job.
    std::int64_t getPriceForUpgrade() const;
    /// Whether the offer is out of reach.
    bool changePriceColor();
    /// 0 an item, 1 hiring, 2 a repair, 3 a knight, 4 the summon, 5 the knights once they are all there.
    int checkItemType() const;
    /// 0 an item, 1 a locked item, 2 hiring, 3 a repair.
    int checkTypeForWord() const;

    /// For the main scene to add. Hidden while the shop is closed.
    engine::Handle<engine::Node> rootNode;

private:
    /// Fills the window with the texts and the price of the category's present offer.
    void setContent();
    void repair(const shop::Offer& offer);
    void buyItem(const shop::Offer& offer);
    void hire(const shop::Offer& offer);
    void buyKnight(const shop::Offer& offer);
    void upgradeSummon(const shop::Offer& offer);
    /// The floors follow a hire or a repair, and the player gets to see a job's only unit move in.
    void rebuildFloor();
    void startClosing();

    ShopWindow window_;
    int category = 1;
    /// The window is on its way out, and its buttons do nothing.
    bool closing = false;
    /// The offer that `price_` belongs to: a unit's price is too long a sum for every frame.
    std::optional<shop::Offer> priced_;
    std::optional<std::int64_t> price_;
};

}  // namespace quorvane
