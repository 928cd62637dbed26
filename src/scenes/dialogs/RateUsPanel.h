#pragma once

#include "engine/Fwd.h"

namespace quorvane {

class TitleScene;

/// Pipa's own plea for a review. It waits hidden in the main scene, which its taps go to.
class RateUsPanel {
public:
    explicit RateUsPanel(TitleScene& scene);

    void show();
    /// Also gives the input back.
    void hide();

private:
    void addPlea();
    void addButtons(TitleScene& scene, engine::Size window);

    engine::Handle<engine::Node> rateUsRoot, rateUsPanel;
};

}  // namespace quorvane
