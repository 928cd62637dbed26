#pragma once

#include <array>

#include "engine/Fwd.h"
#include "engine/action/Action.h"
#include "floors/Tower.h"

namespace quorvane {

/// The courtyard at the foot of the tower: the priest at his altar, and a base for every job that was hired.
class FooterScenery {
public:
    void build(engine::Node& parent);
    /// Every frame: shows the bases of newly hired jobs.
    void update();

    engine::Size size() const { return size_; }

    void pray();
    void rest();
    void lightCircle();
    void dimCircle();

private:
    void addBases(engine::Node& parent);

    engine::Size size_;
    engine::Handle<engine::Sprite> priest_, circle_, light_;
    /// By job - 1.
    std::array<engine::Handle<engine::Sprite>, tower::kJobCount> bases_;
    engine::Action prayer_;
};

}  // namespace quorvane
