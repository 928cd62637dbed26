#pragma once

#include "engine/Fwd.h"

namespace quorvane {

/// The stock of special units, which grows by one an hour. Its two labels are kept up to date but not yet shown.
class SpecialUnitCounter {
public:
    explicit SpecialUnitCounter(engine::Node& scene);

    /// True once: when the stock first has room and the refill's tick should begin.
    bool startRefill();
    void countSecond();
    /// False when there is none.
    bool takeUnit();

private:
    void changeStock(int by);
    void refreshLabels();

    engine::Handle<engine::Node> specialUnitNode;
    engine::Handle<engine::Label> specialUnitCountLabel, specialUnitTimeLabel;
    bool specialUnitTimerRunning = false;
};

}  // namespace quorvane
