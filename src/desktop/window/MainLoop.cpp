#include "desktop/window/MainLoop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>
#include <utility>

#include "engine/scene/Director.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

/// How soon a minimised game notices a signal.
constexpr int kBackgroundWaitMs = 500;
/// How often a game that stands still draws again: enough for a button to show that it is pressed.
constexpr int kStandingStillWaitMs = 30;

std::atomic<bool> signalled = false;

/// Steady, but unlike the usual steady clock it goes on while the machine sleeps.
double secondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void MainLoop::catchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = true; });
}

void MainLoop::releaseSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
}

void MainLoop::run() {
    lastPass_ = secondsSinceBoot();
    while (!closed_ && !signalled) {
        SDL_Event event;
        // A minimised game waits below like any other, unless it is saying what it lost as it closes.
        if (host_.isTellingOfLoss() || (!host_.isInBackground() && host_.standsStill())) {
            standStill();
            continue;
        }
        if (host_.isInBackground()) {
            if (SDL_WaitEventTimeout(&event, kBackgroundWaitMs)) handle(event);
            lastPass_ = secondsSinceBoot();
            continue;
        }
        runFrames();
        std::this_thread::sleep_for(
            std::chrono::duration<double>(pacer_.secondsToNextStep() - (secondsSinceBoot() - lastPass_)));
        // Before the events, so that a game closed or minimised as the machine wakes keeps its time away.
        if (const double gap = secondsSinceBoot() - lastPass_; gap > FramePacer::kLongGap) host_.countAsAway(gap);
        while (SDL_PollEvent(&event)) handle(event);
        deliverMotion();
    }
}

void MainLoop::standStill() {
    window_.showFrame();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kStandingStillWaitMs)) {
        handle(event);
        while (SDL_PollEvent(&event)) handle(event);
    }
    deliverMotion();
    // The time that the game stood still is not made up when it goes on.
    lastPass_ = secondsSinceBoot();
    closed_ = closed_ || host_.mayClose();
}

void MainLoop::runFrames() {
    Director& director = Director::getInstance();
    const double now = secondsSinceBoot();
    const int steps = pacer_.advance(now - std::exchange(lastPass_, now));
    if (steps == 0 || !director.isAnimating()) return;
    for (int i = 0; i < steps; ++i) director.step(static_cast<float>(FramePacer::kStep));
    window_.showFrame();
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = host_.askToClose(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEMOTION: motion_ = window_.toDesignPoint(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
        default: break;
    }
}

void MainLoop::handleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT || (host_.isInBackground() && !host_.isTellingOfLoss())) return;
    Director& director = Director::getInstance();
    const Vec2 point = window_.toDesignPoint(button.x, button.y);
    motion_.reset();
    if (button.state == SDL_RELEASED) {
        director.touchEnded(point);
    } else if (Rect({}, director.getVisibleSize()).contains(point)) {
        director.touchBegan(point);
    }
}

void MainLoop::handleWheel(const SDL_MouseWheelEvent& wheel) {
    // A tilt of the wheel sideways says nothing to a game that scrolls up and down.
    if (host_.isInBackground() || host_.standsStill() || wheel.preciseY == 0) return;
    Director::getInstance().wheelTurned(window_.toDesignPoint(wheel.mouseX, wheel.mouseY), wheel.preciseY);
}

void MainLoop::handleWindow(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED: host_.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: host_.enterForeground(); break;
        default: break;
    }
}

void MainLoop::deliverMotion() {
    if (motion_) Director::getInstance().touchMoved(*std::exchange(motion_, std::nullopt));
}

}  // namespace quorvane::desktop
