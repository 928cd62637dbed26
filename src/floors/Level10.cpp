/*
 * Puts the walls above the last floor on a node at roof depth, shown only once `kFloorCount`
 * floors are open.
 */
#include "floors/Level10.h"

#include "engine/scene/Node.h"
#include "floors/Depth.h"

namespace quorvane {

void Level10::init(engine::Node& battleNode, int number) {
    rootNode = battleNode.add(engine::Node::create(), fieldZ::kRoof);
    walls_.emplace(*rootNode, number);
}

void Level10::setVisableByEnableLevel(int floorsOpen) {
    rootNode->setVisible(floorsOpen >= kFloorCount);
}

}  // namespace quorvane
