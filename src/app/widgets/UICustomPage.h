#pragma once

#include "engine/scene/Node.h"

namespace quorvane {

/// The base of full-screen pop-up pages: a content node over a dimmed background that swallows taps, and a blocker
/// that covers the content while it slides or scales. Position, scale and visibility here are the content's.
class UICustomPage : public engine::Node {
public:
    /// As a duration: let the animation choose.
    static constexpr float kAutomatic = -1;

    /// A subclass's first step.
    void setupBaseNode();

    void show();
    void hide(bool remove);
    void removeUIFromParent(float seconds);

    void setPosition(engine::Vec2 position);
    /// Where the content rests, even while it slides.
    engine::Vec2 getPosition() const { return restingPosition_; }
    void setScale(float scale) override;
    float getScale() const;
    bool isVisible() const;
    void setBgBtnOpacity(int opacity);

    void showFromTop(float seconds = kAutomatic);
    void showFromBottom(float seconds = kAutomatic);
    void showFromRight(float seconds = kAutomatic);
    void showByScale(bool fade, float seconds = kAutomatic);
    void hideToTop(bool remove, float seconds = kAutomatic);
    void hideToBottom(bool remove, float seconds = kAutomatic);
    void hideToRight(bool remove, float seconds = kAutomatic);
    void hideByScale(bool fade, bool remove, float seconds = kAutomatic);

    /// Both block touches for that long; the first shows the background, the second hides it.
    void showDummyBtn(float seconds);
    void hideDummyBtn(float seconds);
    virtual void dummyBtnCallback() {}

protected:
    /// Holds the subclass's widgets.
    engine::Handle<engine::Node> contentNode;

private:
    engine::Handle<engine::Button> addScreenButton(int opacity, int z);
    void setShown(bool shown);
    void blockTouches(float seconds);
    void slideIn(engine::Vec2 from, float seconds);
    void slideOut(engine::Vec2 to, bool remove, float seconds);
    void finishHiding(bool remove, float seconds);

    engine::Handle<engine::Button> blocker_, background_;
    engine::Vec2 restingPosition_;
};

}  // namespace quorvane
