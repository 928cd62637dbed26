/*
 * Sets up the engine's shared singletons for a test and drives them by hand. The constructor
 * prepares files, clock, view and renderer before it starts the scene. After that time moves only
 * in frames(), which wait(), tap() and drag() all go through, while look() and render() draw the
 * scene as it stands.
 */
#include "support/Stage.h"

#include "engine/base/Clock.h"
#include "engine/files/FileUtils.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace test {

using namespace engine;

namespace {

constexpr Size kDesignSize{640, 1136};
constexpr float kFrameTime = 1.0f / Director::kFramesPerSecond;
constexpr std::int64_t kStartTime = 1'700'000'000;

Director& director() {
    return Director::getInstance();
}

// Rounds to the nearest whole frame, so a time under half a frame gives 0.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Director::kFramesPerSecond));
}

}  // namespace

Stage::Stage(Size frame) : renderer_(SdlRenderer::inMemory()) {
    FileUtils& files = FileUtils::getInstance();
    files.setAssetRoot(QUORVANE_ASSETS);
    files.setWritablePath(directory_.path());
    files.addSearchPath("artworks");
    wallclock::useVirtual(kStartTime);

    // The design ratio is 1136 / 640 = 1.775. A frame of 750 by 1624 (2.17) is long and keeps the
    // width; one of 768 by 1024 (1.33) keeps the height.
    const bool isLong = frame.height / frame.width >= kDesignSize.height / kDesignSize.width;
    director().setView({"test", frame});
    director().setDesignResolution(kDesignSize, isLong ? ResolutionPolicy::fixedWidth : ResolutionPolicy::fixedHeight);
    director().setRenderer(renderer_.get());
    scene_ = Scene::create("Stage");
    director().runWithScene(scene_);
    director().step(0);
}

Stage::~Stage() {
    // The scene ends while the renderer is still there, and the director lets go of the renderer
    // before `renderer_` is destroyed after this body.
    director().end();
    director().setRenderer(nullptr);
}

void Stage::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that code run by the step already sees the new time.
        wallclock::advance(kFrameTime);
        director().waitForScreenshots();
        director().step(kFrameTime);
    }
}

void Stage::wait(float seconds) {
    frames(framesIn(seconds));
}

void Stage::tap(Vec2 point) {
    drag(point, point, kFrameTime);
}

void Stage::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one step, so that a drag of 0 seconds still arrives and the division below holds.
    // Four steps from 0 to 100 touch 25, 50, 75 and 100.
    const int steps = std::max(1, framesIn(seconds));
    director().touchBegan(from);
    for (int i = 1; i <= steps; ++i) {
        director().touchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        frames(1);
    }
    director().touchEnded(to);
    frames(1);
}

std::vector<Sighting> Stage::look() {
    DrawList list;
    director().draw(list, true);
    return list.sightings();
}

Image Stage::render() {
    DrawList list;
    director().draw(list);
    return renderer_->capture(list, static_cast<int>(list.screen().width), static_cast<int>(list.screen().height));
}

Color Stage::colorAt(Vec2 point) {
    const Image image = render();
    // Design y runs upwards and image rows downwards: at a height of 1136, y = 0 is row 1135. The
    // point must lie within the screen.
    return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
}

void Stage::savePng(const std::string& file) {
    FileUtils::getInstance().writeFile(file, render().encodePng());
}

}  // namespace test
