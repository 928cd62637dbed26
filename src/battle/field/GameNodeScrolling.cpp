#include <algorithm>

#include "app/Game.h"
#include "app/Tutorial.h"
#include "app/widgets/PagedScrollView.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "battle/field/GameNode.h"
#include "battle/special/SpecialUnitManager.h"
#include "engine/action/Actions.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kMoveLockSeconds = 0.5f;
/// The scroll to a fireball starts at this many steps a frame, and gains one with every frame.
constexpr int kFirstAutoScrollStep = 6;
constexpr float kPointsPerStep = 5;
/// Brings the first floor to where the tutorial's finger points.
constexpr float kFirstFloorOffset = -120;

}  // namespace

float GameNode::GetOffsetY() const {
    return scrollView->getContentOffset().y;
}

float GameNode::GetMinOffsetY() const {
    return scrollView->minContainerOffset().y;
}

void GameNode::jumpTo(float offsetY) {
    scrollView->setContentOffset({0, offsetY});
}

void GameNode::moveToTop() {
    scrollByButton(GetMinOffsetY());
}

void GameNode::moveToBottom() {
    if (!Game::getInstance().crystalSummonActive) scrollByButton(0);
}

void GameNode::scrollByButton(float offsetY) {
    if (moveLocked || isSpecialUnitOut()) return;
    moveLocked = true;
    scrollView->setContentOffset({0, offsetY}, true);
    battleNode->run(after(kMoveLockSeconds, [this] { isPressMoveBtnCallback(); }));
}

void GameNode::movetoEmemy() {
    if (isSpecialUnitOut()) return;
    const bool fireballIsBelow = GetOffsetY() <= -layerManager->boss->myEnemyPoint().y;
    autoScrollMode = fireballIsBelow ? AutoScroll::downTheField : AutoScroll::upTheField;
    autoScrollStep = kFirstAutoScrollStep;
}

void GameNode::moveToEnemyAction() {
    if (autoScrollMode == AutoScroll::none) return;

    const bool down = autoScrollMode == AutoScroll::downTheField;
    const float distance = kPointsPerStep * autoScrollStep++;
    const float wanted = GetOffsetY() + (down ? distance : -distance);
    jumpTo(wanted);

    const float goal = -layerManager->boss->myEnemyPoint().y;
    const bool passed = down ? wanted > goal : wanted <= goal;
    // A goal beyond the field's end is never passed, and pressing on would pin the field there.
    const bool blocked = wanted > 0 || wanted < GetMinOffsetY();
    if (passed || blocked) autoScrollMode = AutoScroll::none;
}

void GameNode::holdForTutorial() {
    switch (Game::getInstance().tutorialStatus) {
        case tutorial::kFirstHire:
        case tutorial::kFirstRepair: jumpTo(kFirstFloorOffset); break;
        // At the top floor 1 stands at the field's foot, where its open menu would be cut.
        case tutorial::kShootDown: jumpTo(offsetShowingOpenMenus(GetMinOffsetY())); break;
        case tutorial::kFirstSummon: break;
        default: return;
    }
    scrollView->setTouchEnabled(false);
}

bool GameNode::isSpecialUnitOut() const {
    return layerManager->specialUnitManager->checkUsingSpUnit();
}

}  // namespace quorvane
