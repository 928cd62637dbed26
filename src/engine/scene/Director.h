#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

class Renderer;
class ScreenshotQueue;

/// The screen that the game is shown on.
struct View {
    std::string name;
    /// In pixels.
    Size frameSize{640, 1136};
};

/// Which side of the design size is kept when the frame has another shape.
enum class ResolutionPolicy { fixedWidth, fixedHeight };

/// Runs the frames and keeps the stack of scenes. Only the top scene acts; changes to the stack take effect between
/// frames, so a pop followed by a push never enters the scene beneath. Main thread.
class Director {
public:
    static constexpr int kFramesPerSecond = 60;

    static Director& getInstance();
    Director();
    ~Director();

    // The screen.

    bool hasView() const { return view_.has_value(); }
    void setView(View view);
    Size getFrameSize() const { return view_.value_or(View{}).frameSize; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// In design points, as is all that follows.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    /// The part of the screen that no notch or system bar covers: all of it, unless the host says otherwise.
    Rect getSafeAreaRect() const { return safeArea_.value_or(Rect({}, visibleSize_)); }
    void setSafeAreaRect(const Rect& area) { safeArea_ = area; }
    /// Whether the host should show its frame rate.
    void setDisplayStats(bool display) { displaysStats_ = display; }
    bool displaysStats() const { return displaysStats_; }

    // Scenes.

    void runWithScene(Handle<Scene> scene) { replaceScene(std::move(scene)); }
    /// With a fade time, the old scene darkens to black and the new one comes up from it. Both act meanwhile, and
    /// neither is touched.
    void replaceScene(Handle<Scene> scene, float fadeSeconds = 0);
    void pushScene(Handle<Scene> scene, float fadeSeconds = 0);
    /// The last scene is never popped.
    void popScene();
    /// Null before the first frame; during a fade, the scene that is coming.
    Scene* getRunningScene() const { return running_.get(); }
    bool isInTransition() const { return fade_.has_value(); }
    /// A node in front of every scene that always acts and is touched first: the place for what the platform shows.
    Node& overlay();

    // Pictures of the screen. The overlay is not in them.

    /// The running scene as it stands, upright: its lower-left part of that size. An empty picture without a renderer.
    Handle<Picture> captureScene(Size size);
    /// Lets the stills that `captureScene` takes keep what they show, for tools that play by sight.
    void setCapturesKeepSightings(bool keep) { capturesKeepSightings_ = keep; }
    /// Writes the running scene as a PNG under the writable path, in the background, and reports on the main thread.
    void captureScreen(const std::string& fileName, std::function<void(bool succeeded, const std::string& path)> done);

    // For the host.

    /// While the animation is stopped, the host runs no frames.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    /// One frame of the game: actions, then timers and updates, then what other threads posted.
    void step(float dt);
    void draw(DrawList& list, bool keepSightings = false) const;
    /// Waits until the screenshots being written have posted their results.
    void waitForScreenshots();

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location) { touches_.move(location); }
    void touchEnded(Vec2 location) { touches_.end(location); }
    void touchCancelled() { touches_.cancel(); }
    /// The mouse wheel over a point; positive notches turn it away from the player, to show what lies above.
    void wheelTurned(Vec2 location, float notches);

    /// Leaves and lets go of every scene.
    void end();

private:
    struct Fade {
        Handle<Scene> from;
        float duration;
        float elapsed = 0;
    };

    void applySceneChange();
    void advanceFade(float dt);
    void finishFade();
    void discardScenesLeft();
    Scene* settledScene() const;
    void drawScene(DrawList& list) const;
    DrawList sceneAlone(Size size, bool keepSightings = false) const;

    std::optional<View> view_;
    Size visibleSize_{640, 1136};
    std::optional<Rect> safeArea_;
    bool displaysStats_ = false;
    bool animating_ = true;
    bool capturesKeepSightings_ = false;

    std::vector<Handle<Scene>> stack_;
    std::vector<Handle<Scene>> scenesLeft_;
    Handle<Scene> running_;
    Handle<Node> overlay_;
    float nextFadeSeconds_ = 0;
    std::optional<Fade> fade_;

    TouchDispatcher touches_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<ScreenshotQueue> screenshots_;
};

}  // namespace engine
