#pragma once

#include "engine/Fwd.h"

namespace quorvane {

/// The shop, where coins buy units, items, repairs, summons and knights.
class PopUpDialogForLayer {
public:
    /// For the main scene to add.
    engine::Handle<engine::Node> rootNode;

    void init();
    void update();
    /// Opens for the footer, 0, or a floor.
    void show(int category);
    /// Closes at once.
    void hide();
};

}  // namespace quorvane
