#pragma once

#include "scenes/tutorial/TutorialFinger.h"

namespace quorvane {

class GameNode;
class TutorialDialog;

/// Opens Pipa's pages when the battle has reached them, keeps the player from interfering between them, and points.
class TutorialDriver {
public:
    TutorialDriver(engine::Node& scene, TutorialDialog& dialog, GameNode& field);

    void update(int status);

private:
    void openPage(int status);

    TutorialDialog& dialog_;
    GameNode& field_;
    TutorialFinger finger_;
    bool tutorialTopDone = false;
};

}  // namespace quorvane
