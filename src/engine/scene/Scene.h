#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the screen, placed by its lower-left corner and scaled about its centre.
class Layer : public Node {
public:
    static Handle<Layer> create();
    Layer();
};

/// The root of a screen; see `Director`.
class Scene : public Layer {
public:
    /// A scene that holds one layer.
    static Handle<Scene> create(std::string name, Handle<Node> content = nullptr);
    /// The name is for logs and tools.
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
