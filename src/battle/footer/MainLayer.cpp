/*
 * Assembles the foot of the field and decides when its controls answer. `init` builds the parts
 * and then applies the stored cannon type; `update` passes the game's current numbers on to the
 * panel, the courtyard and the crystal. The cannon type is kept both in the store and in
 * `cannonType`, and `changeCannon` sets the two together.
 */
#include "battle/footer/MainLayer.h"

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "app/Tutorial.h"
#include "app/widgets/ScrollMenu.h"
#include "battle/SummonKind.h"
#include "battle/ZOrder.h"
#include "battle/footer/FooterRules.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kCrystalZ = 100, kAltarZ = 510;
/// The top of the courtyard's picture, on which the crew may stand.
constexpr float kHeightInset = 10;

}  // namespace

void MainLayer::init(Node& battleNode) {
    footerNode_ = Node::create();
    timeline_ = footerNode_->add(Node::create());
    scenery_.build(*footerNode_);
    crystal_.build(*footerNode_, kCrystalZ, [this] { btnCrystalCallBack(); });
    addAltar();
    setAIPos();

    // The layer depends on the courtyard's height, which is known once `scenery_` is built.
    const int z = fieldZ::footer(scenery_.size().height);
    battleNode.addChild(footerNode_, z);
    powerBar_.build(battleNode, z + fieldZ::kPowerBarOverFooter);
    upgrade(battleNode);
    effect_.build(battleNode, fieldZ::kSummonEffect);
    // Comes after `upgrade` and the power bar's `build`, because it writes to the panel and clears
    // the bar.
    changeCannon(summon::cannonType());
}

void MainLayer::addAltar() {
    constexpr std::string_view kTapArea = "BG/mother_base_detect.png";
    altar_ = MenuItemImage::create(kTapArea, kTapArea, [this] { cannonbtnCallback(); });
    altar_->setPosition({Game::SCREEN_CENTER.x, altar_->height() / 2 + 120});
    altarMenu_ = footerNode_->add(ScrollMenu::create({altar_}), Vec2{}, kAltarZ);
}

void MainLayer::update(float) {
    const Game& game = Game::getInstance();
    panel_.showKnights(game.defenseLevel);
    scenery_.update();
    crystal_.update(game.crystals);
}

void MainLayer::changeCannon(int type) {
    DataManager::getInstance().saveData(keys::kCannonType, type);
    cannonType = type;
    // Refreshes the damage shown on the panel, which depends on the type.
    changeCannonSp(type);
    powerBar_.clear();
}

std::int64_t MainLayer::getAttackBySecond() const {
    return footerRules::cannon(cannonType).attackPerSecond;
}

void MainLayer::setAIPos() {
    for (int i = 0; i < kBirthPointCount; ++i)
        birthPoints[i] = Vec2{Game::SCREEN_CENTER.x, 0} + footerRules::birthOffset(i);
}

float MainLayer::getCannonSizeW() const {
    return scenery_.size().width;
}

float MainLayer::getCannonSizeH() const {
    return scenery_.size().height - kHeightInset;
}

void MainLayer::setTouchEnable(bool enabled) {
    const int lesson = Game::getInstance().tutorialStatus;
    // In these three lessons the argument is ignored: the panel can't be taken hold of, and the
    // altar answers in the summon lesson alone.
    if (lesson == tutorial::kFirstSummon || lesson == tutorial::kFirstHire || lesson == tutorial::kFirstRepair) {
        altarMenu_->setEnabled(lesson == tutorial::kFirstSummon);
        touchEnabled = false;
        return;
    }
    enableAltar(enabled);
    // During a summon the flag is left as it is, and `idleCannonCallback` or the end of a slide
    // sets it later.
    if (status == Status::idle) touchEnabled = enabled;
}

void MainLayer::enableAltar(bool enabled) {
    // Needs `drawer_`, which `upgrade` fills during `init`.
    altarMenu_->setEnabled(enabled && !drawer_->isOpen());
}

}  // namespace quorvane
