#pragma once

#include <cstdint>
#include <optional>

#include "floors/Walls.h"

namespace quorvane {

/// The roof: walls and nothing else.
class Level10 {
public:
    void init(engine::Node& battleNode, int number);
    void setVisableByEnableLevel(int floorsOpen);
    void buildForward() { walls_->buildIfDue(); }

    // With no job, menu or attack, the roof has nothing to do for these.

    std::int64_t getScoreBySecond() const { return 0; }
    void setTouchEnable(bool /*enabled*/) {}
    void setAIPos() {}
    void enableBtnByLv() {}
    void layerUpLevelbtnCallback() {}
    void updatebtnCallback() {}
    void createCharByLevel() {}
    void charUpdate(float /*dt*/) {}
    void update(float /*dt*/) {}

private:
    engine::Handle<engine::Node> rootNode;
    std::optional<Walls> walls_;
};

}  // namespace quorvane
