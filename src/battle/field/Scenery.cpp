/*
 * Lays the land from the bottom up, bastion, road tiles, then citadel, and swaps its pictures to
 * suit the boss. The abyss has pieces of its own in `backgroundNode`, which `ShowBG` empties
 * before it changes the scene, while the road and the citadel are only hidden and come back later.
 */
#include "battle/field/Scenery.h"

#include "app/Game.h"
#include "battle/ZOrder.h"
#include "battle/boss/BossTypes.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kRoadTile = "BG/ground_loop.png";
constexpr const char* kCitadel = "BG/ground_top.png";

/// Adds a picture that stands on that height, `shift` from the middle of the screen.
Handle<Sprite> addStanding(Node& parent, const char* path, float shift, float y, int z) {
    auto sprite = parent.add(Sprite::create(path), {Game::SCREEN_CENTER.x + shift, y}, z);
    sprite->setAnchorPoint(anchors::bottom);
    return sprite;
}

}  // namespace

// The order of the tests counts: a type that reaches both bounds is a hidden boss.
Scenery::Background Scenery::backgroundOf(int bossType) {
    if (bossType >= kLastDarkLordType) return Background::hiddenBoss;
    return bossType >= kFirstRareType ? Background::rareBoss : Background::road;
}

Scenery::Scenery(Node& battleNode) : backgroundNode(battleNode.add(Node::create(), fieldZ::kBackground)) {
    addBastion(battleNode);
    float y = 0;
    for (auto& tile : groundTiles) {
        tile = addStanding(battleNode, kRoadTile, -27, y, fieldZ::kRoad);
        y += tile->height();
    }

    groundTop = battleNode.add(Sprite::create(kCitadel), fieldZ::kGround);
    // An empty node with the citadel's anchor, size and position: a child set at a point of the
    // picture lands on it, yet is drawn at the overlay's own z.
    groundTopOverlay = battleNode.add(Node::create(), fieldZ::kCasinoButton);
    groundTopOverlay->setAnchorPoint(groundTop->getAnchorPoint());
    groundTopOverlay->setContentSize(groundTop->getContentSize());
    placeCitadel();
}

void Scenery::addBastion(Node& battleNode) {
    const float yardTop = addStanding(battleNode, "BG/bg_bottom.png", 0, 0, fieldZ::kGround)->height();
    addStanding(battleNode, "BG/ground_loop_glass.png", 2, yardTop, fieldZ::kGround);

    // Soldiers walk in front of the gate and behind the rampart, which has the arch cut out of it.
    const float gateY = yardTop + 20;
    const auto gate = addStanding(battleNode, "BG/gate.png", 2, gateY, saturate<int>(gateY));
    // The gate is anchored at its foot, so its height is added to find the top edge, from which
    // the arch hangs.
    const Vec2 gateTop = gate->getPosition() + Vec2(0, gate->height());
    battleNode.add(Sprite::create("BG/bg_bottom_1.png"), gateTop, fieldZ::kGateArch)->setAnchorPoint(anchors::top);
}

void Scenery::placeCitadel() {
    // `enabledFloors` is read only here, so this has to run again when it changes.
    const float y = tower::summit(Game::getInstance().enabledFloors) - groundTop->height() / 2;
    groundTop->setPosition({Game::SCREEN_CENTER.x, y});
    groundTopOverlay->setPosition(groundTop->getPosition());
}

void Scenery::ShowBG(Background kind) {
    // The constructor has laid the road already, so a first call for it does nothing. A second
    // hidden boss in a row gets new pieces, which fade in again.
    if (kind == Background::road && backgroundKind == Background::road) return;
    backgroundKind = kind;
    backgroundNode->removeAllChildren();

    const bool abyss = kind == Background::hiddenBoss;
    groundTop->setVisible(!abyss);
    for (const auto& tile : groundTiles) tile->setVisible(!abyss);
    if (abyss) return fadeInAbyss();

    const bool rare = kind == Background::rareBoss;
    groundTop->setPicture(rare ? "BG/bg_rareboss_top.png" : kCitadel);
    // The tiles keep the places worked out from the road picture's height, so another picture
    // closes the joints only if it is as high.
    for (const auto& tile : groundTiles) tile->setPicture(rare ? "BG/bg_rareboss_loop.png" : kRoadTile);
}

void Scenery::fadeInAbyss() {
    constexpr int kPieces = 4;
    float y = 0;
    for (int i = 0; i < kPieces; ++i) {
        const auto piece = addStanding(*backgroundNode, "BG/bg_hidden_boss.png", 0, y, 1);
        piece->setOpacity(0);
        piece->run(fadeIn(1));
        y += piece->height();
    }
}

}  // namespace quorvane
