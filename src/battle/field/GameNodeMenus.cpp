#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/widgets/PagedScrollView.h"
#include "battle/LayerManager.h"
#include "battle/field/GameNode.h"

namespace quorvane {

using namespace engine;

/// A menu pulled out low on the screen would slide in half under the field's foot, and one pulled out high under the
/// header and the boss's hit points, which are pinned over the field: the field moves to show it whole.
void GameNode::bringOpenedMenuIntoView() {
    const std::vector<std::optional<Rect>> boxes = layerManager->openMenuBoxes();
    std::vector<bool> open;
    for (const std::optional<Rect>& box : boxes) open.push_back(box.has_value());
    const std::vector<bool> before = std::exchange(menusOpen_, std::move(open));

    // Only a menu that has just come out moves the field; those that were out already may leave the screen.
    std::optional<Rect> opened;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i] && (i >= before.size() || !before[i])) opened = boxes[i];
    if (!opened) return;
    const float wanted = offsetShowing(*opened, GetOffsetY());
    if (wanted != GetOffsetY()) scrollView->setContentOffset({0, wanted}, true);
}

/// The offset nearest to `offsetY` at which the open menus stand whole, the lowest having the last word.
float GameNode::offsetShowingOpenMenus(float offsetY) const {
    const std::vector<std::optional<Rect>> boxes = layerManager->openMenuBoxes();
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (*box) offsetY = offsetShowing(**box, offsetY);
    return offsetY;
}

/// The offset nearest to `offsetY` at which `menu`, a box of the field, stands between the field's foot and what is
/// pinned under the header.
float GameNode::offsetShowing(const Rect& menu, float offsetY) const {
    const float foot = scrollView->getPositionY();
    const float ceiling = std::min(menuCeiling_, foot + scrollView->getContentSize().height);
    const float bottom = foot + offsetY + menu.bottom(), top = bottom + menu.size.height;
    // A menu taller than the room between them keeps its top in view, with its title and its buttons.
    const float rise = std::min(std::max(foot - bottom, 0.0f), ceiling - top);
    return std::clamp(offsetY + rise, GetMinOffsetY(), 0.0f);
}

}  // namespace quorvane
