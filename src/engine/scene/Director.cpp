/*
 * Runs the frames and turns requests to change the scene stack into exits and enters. Replace,
 * push and pop edit `stack_` alone; `applySceneChange` makes `running_` match its top at the start
 * of a step and again near its end. A scene that is replaced or popped waits in `scenesLeft_`
 * until no fade is under way, then loses its actions and timers. Screen drawing and captures share
 * `drawScene`, which picks the scene to show from `running_` and `fade_`.
 */
#include "engine/scene/Director.h"

#include <utility>

#include "engine/action/ActionRunner.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenshotQueue.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"

namespace engine {

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director() : screenshots_(std::make_unique<ScreenshotQueue>()) {
    // Made first, so that they outlive the scenes.
    Scheduler::getInstance();
    FileUtils::getInstance();
}

// Defined here because the header only declares `ScreenshotQueue`, and deleting it takes the full
// type.
Director::~Director() = default;

void Director::setView(View view) {
    view_ = std::move(view);
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    const Size frame = getFrameSize();
    // With a 640x1136 frame, a 320x480 design gives 320x568 at fixed width, and 271x480 at fixed
    // height (270.4 rounded up). The frame is read now, so the view has to be set before this
    // call.
    visibleSize_ = policy == ResolutionPolicy::fixedWidth
                       ? Size(design.width, std::ceil(double{frame.height} * design.width / frame.width))
                       : Size(std::ceil(double{frame.width} * design.height / frame.height), design.height);
}

void Director::replaceScene(Handle<Scene> scene, float fadeSeconds) {
    if (!scene) return;
    if (!stack_.empty()) {
        scenesLeft_.push_back(std::move(stack_.back()));
        stack_.pop_back();
    }
    stack_.push_back(std::move(scene));
    // One fade time serves the whole change, so the last request before it is applied decides.
    nextFadeSeconds_ = fadeSeconds;
}

void Director::pushScene(Handle<Scene> scene, float fadeSeconds) {
    if (!scene) return;
    // The scene beneath stays in the stack, so it exits but is not cleaned up: its actions and
    // timers are held until it enters again.
    stack_.push_back(std::move(scene));
    nextFadeSeconds_ = fadeSeconds;
}

void Director::popScene() {
    if (stack_.size() < 2) return;
    scenesLeft_.push_back(std::move(stack_.back()));
    stack_.pop_back();
    nextFadeSeconds_ = 0;
}

Node& Director::overlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        // It belongs to no scene, so it is entered here; children added later then enter at once.
        overlay_->enter();
    }
    return *overlay_;
}

void Director::applySceneChange() {
    // A loop, since a scene may change the stack again as it enters.
    while (!stack_.empty() && stack_.back() != running_) {
        touches_.cancel();
        // There is room for one fade, so the scene still leaving must exit before the next change
        // starts.
        finishFade();
        // Set before the callbacks below, which thus see the new scene as running, while `from`
        // keeps the old one alive.
        const Handle<Scene> from = std::exchange(running_, stack_.back());
        const float fadeSeconds = std::exchange(nextFadeSeconds_, 0);
        if (from) from->broadcast(&Node::onExitTransitionDidStart);
        if (from && fadeSeconds > 0) {
            // `finishFade` will exit this scene. The first scene has nothing to fade from and
            // appears at once.
            fade_ = Fade{from, fadeSeconds};
        } else if (from) {
            from->exit();
        }
        running_->enter();
        if (!fade_) running_->broadcast(&Node::onEnterTransitionDidFinish);
    }
    // A scene that is fading out still acts, so its clean-up waits for the call that follows the
    // end of the fade.
    if (!fade_) discardScenesLeft();
}

void Director::advanceFade(float dt) {
    if (!fade_) return;
    fade_->elapsed += dt;
    // Summed frame times can fall just short of the duration through rounding; the slack saves an
    // extra frame.
    if (fade_->elapsed + kTimeSlack >= fade_->duration) finishFade();
}

void Director::finishFade() {
    if (!fade_) return;
    // Emptied before the exit, so a callback that asks finds no transition under way.
    std::exchange(fade_, std::nullopt)->from->exit();
    running_->broadcast(&Node::onEnterTransitionDidFinish);
}

void Director::discardScenesLeft() {
    // A scene that was popped and then pushed again is back in the stack and keeps its actions and
    // timers.
    for (const auto& scene : std::exchange(scenesLeft_, {}))
        if (std::ranges::find(stack_, scene) == stack_.end()) scene->cleanUp();
}

void Director::step(float dt) {
    // Takes up changes asked for between frames; the second call takes those that this frame's
    // callbacks made, before it is drawn.
    applySceneChange();
    ActionRunner::getInstance().update(dt);
    AudioPlayer::getInstance().update(dt);
    Scheduler::getInstance().update(dt);
    advanceFade(dt);
    applySceneChange();
    Node::releaseRemoved();
    Preferences::getInstance().endFrame(dt);
}

void Director::stopAnimation() {
    touches_.cancel();
    animating_ = false;
}

void Director::touchBegan(Vec2 location) {
    touches_.begin(location, {overlay_.get(), settledScene()});
}

void Director::wheelTurned(Vec2 location, float notches) {
    touches_.wheel(location, notches, {overlay_.get(), settledScene()});
}

/// Null while scenes change: nothing in one that is going or coming is touched.
Scene* Director::settledScene() const {
    // The top differs from `running_` between a request and the next `applySceneChange`, so
    // touches skip the scene in that gap too.
    const bool isSettled = !fade_ && !stack_.empty() && stack_.back() == running_;
    return isSettled ? running_.get() : nullptr;
}

void Director::draw(DrawList& list, bool keepSightings) const {
    list.reset(visibleSize_, keepSightings);
    drawScene(list);
    if (overlay_) overlay_->visit(list, {}, {});
}

void Director::drawScene(DrawList& list) const {
    if (!fade_) {
        if (running_) running_->visit(list, {}, {});
        return;
    }
    // Runs from 0 to 2. In a fade of 0.5 s, 0.125 s gives 0.5: the old scene under a darkness of
    // 127. At 0.375 s it is 1.5: the new scene, equally dark.
    const float phase = 2 * fade_->elapsed / fade_->duration;  // black at 1
    (phase < 1 ? fade_->from : running_)->visit(list, {}, {});
    const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(1 - phase)));
    const Picture& solid = *Picture::solid();
    list.add(*solid.texture(), solid.source(), Rect({}, visibleSize_), {}, {0, 0, 0, darkness});
}

DrawList Director::sceneAlone(Size size, bool keepSightings) const {
    DrawList list;
    list.reset(size, keepSightings);
    drawScene(list);
    return list;
}

Handle<Picture> Director::captureScene(Size size) {
    const TextureRect whole(0, 0, size.width, size.height);
    const DrawList list = sceneAlone(size, capturesKeepSightings_);
    auto texture = renderer_ ? renderer_->snapshot(list, whole.width, whole.height) : nullptr;
    const Size shown = texture ? Size(whole.width, whole.height) : Size{};
    // Copied, since the list ends with this call and the picture lives on.
    auto held = capturesKeepSightings_ ? std::make_shared<const std::vector<Sighting>>(list.sightings()) : nullptr;
    return std::make_shared<Picture>("(captured scene)", std::move(texture), whole, shown, std::move(held));
}

void Director::captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done) {
    const auto width = static_cast<int>(visibleSize_.width), height = static_cast<int>(visibleSize_.height);
    screenshots_->write(renderer_ ? renderer_->capture(sceneAlone(visibleSize_), width, height) : Image{},
                        FileUtils::getInstance().getWritablePath() + fileName, std::move(done));
}

void Director::waitForScreenshots() {
    screenshots_->wait();
}

void Director::end() {
    waitForScreenshots();
    touches_.cancel();
    finishFade();
    if (running_) std::exchange(running_, nullptr)->exit();
    if (overlay_) {
        overlay_->removeAllChildren();
        std::exchange(overlay_, nullptr)->cleanUp();
    }
    // The stack is emptied before the discard, which would spare whatever it still held.
    scenesLeft_.insert(scenesLeft_.end(), stack_.begin(), stack_.end());
    stack_.clear();
    discardScenesLeft();
    ActionRunner::getInstance().update(0);  // drops the stopped actions, and the handles that they hold
    Node::releaseRemoved();
}

}  // namespace engine
