#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/Limits.h"
#include "engine/Fwd.h"
#include "engine/base/Geometry.h"

namespace quorvane {

namespace tutorial {
struct Close;
struct Page;
}  // namespace tutorial

/// Pipa, her speech balloon and a help picture, over a blackout that turns the page when tapped.
/// The owner adds `root` to the scene.
class TutorialDialog {
public:
    TutorialDialog() = default;
    TutorialDialog(const TutorialDialog&) = delete;
    TutorialDialog& operator=(const TutorialDialog&) = delete;

    engine::Handle<engine::Node> root;
    /// From `show` to the end of the closing animation.
    bool shown = false;

    /// Builds the dialog, hidden.
    void init();
    void show(int openingStatus);
    /// Moves the whole game to that status, and shows its page or performs its close.
    void changeTutorial(int newStatus);
    void nextBtnCallback();
    void hide();
    /// Whether nothing of the page is still coming in or going.
    bool checkActionFinish() const;
    /// The help picture stands under `hitPoints`, the lowest hit-point frame on the screen, where it would cut it.
    void keepHelpClearOf(const engine::Rect& hitPoints);
    /// The help picture in screen points while it shows; empty otherwise.
    engine::Rect helpArea() const;
    /// In screen points, the help picture and the band that Pipa speaks from, while they show.
    std::vector<engine::Rect> pictureBoxes() const;

private:
    static constexpr std::size_t kLineCount = 4;

    void descInfo();
    void addSpeaker();
    void addTextBars();
    void createTxtLabel();

    void showPage(const tutorial::Page& page);
    void fadeSpeakerIn();
    void showLines(float wait);
    void showHelp(const tutorial::Page& page);
    void placeHelp();
    void completePage();
    void close(const tutorial::Close& close);

    /// The battle may have moved `Game::tutorialStatus` on while the dialog is still closing.
    int status = 0;
    float fontSize = 0;
    std::array<std::array<std::string, kLineCount>, kLastTutorialStatus> pageTexts;

    engine::Rect helpHitPoints;

    engine::Handle<engine::Menu> tapMenu;
    engine::Handle<engine::Sprite> backdrop, assistant, balloon, helpPicture;
    std::array<engine::Handle<engine::Label>, kLineCount> lineLabels;
    std::array<engine::Handle<engine::Sprite>, kLineCount> textBars;
};

}  // namespace quorvane
