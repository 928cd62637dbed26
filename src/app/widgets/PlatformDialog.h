#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace quorvane {

/// What a phone's system would show: a window in front of every scene, as tall as its content. Nothing behind it can
/// be touched until it is answered. The game shows its own word in one where it answers such a window, so that the
/// two look alike.
class PlatformDialog final : public engine::Node {
public:
    struct Row {
        std::string name;
        std::string value;
        bool dimmed = false;
    };
    struct Choice {
        std::string label;
        std::function<void()> chosen;
    };
    /// From top to bottom; what is empty takes no room.
    struct Content {
        std::string title;
        std::string message;
        std::vector<Row> rows;
        std::string note;
        /// Without any, the dialog is a notice: it has an OK button, and a tap anywhere closes it too.
        std::vector<Choice> choices;
        /// Shown whole at once, with no pop, over a game that stands still and runs no actions until it is answered.
        bool still = false;
    };

    static void show(const Content& content);
    /// Whether a still dialog stands: the host then runs no frames of the game.
    static bool holdsTheGame();
    explicit PlatformDialog(const Content& content);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch&) override;

private:
    // These stack downwards from the top of the window.
    void addText(const std::string& text, float fontSize, engine::Color color);
    void addRows(const std::vector<Row>& rows);
    void addChoices(const std::vector<Choice>& choices);
    void addButton(const Choice& choice, const std::string& picture, float x);

    void addPanel();
    void popUp(bool still);

    engine::Handle<engine::Node> window_;
    /// The height used so far.
    float depth_ = 0;
    bool isNotice_;
    bool still_;
};

}  // namespace quorvane
