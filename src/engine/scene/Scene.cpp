/*
 * Builds layers and scenes at the director's visible size of that moment, so the design resolution
 * has to be set first.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Handle<Layer> Layer::create() {
    return std::make_shared<Layer>();
}

Layer::Layer() {
    Node::setContentSize(Director::getInstance().getVisibleSize());
    setAnchorPoint(anchors::center);
    setIgnoreAnchorForPosition(true);
}

Handle<Scene> Scene::create(std::string name, Handle<Node> content) {
    auto scene = std::make_shared<Scene>(std::move(name));
    // Null content leaves the scene empty.
    scene->addChild(std::move(content));
    return scene;
}

}  // namespace engine
