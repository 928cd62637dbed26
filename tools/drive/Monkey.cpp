/*
 * Plays by taking turns between a random input and a random pause until the given time has been
 * played. act() picks the kind of input and target() the place, from what is on the screen. Every
 * choice comes from `dice_`, so the order of the draws matters for repeating a run from its seed.
 */
#include "drive/Monkey.h"

#include <map>

#include "engine/scene/Director.h"

namespace quorvane::drive {

using namespace engine;

int Monkey::play(double seconds) {
    const double end = player_.secondsPlayed() + seconds;
    int inputs = 0;
    while (player_.secondsPlayed() < end) {
        inputs += act();
        // One pause in four lasts up to nearly a second, the others up to an eighth of one.
        const double pause = below(4) == 0 ? share() : share() / 8;
        player_.wait(std::min(pause, end - player_.secondsPlayed()));
    }
    return inputs;
}

int Monkey::act() {
    // Of 200 rolls, 1 goes away, 29 drag, 4 tap 22 times, 36 tap twice and 130 tap once.
    const int roll = below(200);
    if (roll == 0) {
        player_.away(below(120));
        return 1;
    }
    const Vec2 point = target();
    if (roll < 30) {
        const Vec2 to = within(Rect({}, Director::getInstance().getVisibleSize()));
        player_.drag(point, to, share() / 2);
        return 1;
    }
    const int taps = roll < 34 ? 22 : roll < 70 ? 2 : 1;  // a long burst is enough to charge a summon
    for (int i = 0; i < taps; ++i) player_.tap(point);
    return taps;
}

/// Every kind of picture is as likely as another, or hundreds of soldiers would drown the few buttons.
Vec2 Monkey::target() {
    const Rect screen({}, Director::getInstance().getVisibleSize());
    // Keyed by name, so ten copies of a picture count once, with the area of the one drawn last.
    std::map<std::string, Rect> kinds;
    for (const Sighting& seen : player_.look()) {
        const bool isCrowd = seen.name.starts_with("Char/") || seen.name.starts_with("jobBase/");
        if (seen.kind == Sighting::Kind::picture && !isCrowd) kinds[seen.name] = seen.area.intersection(screen);
    }
    if (kinds.empty() || below(8) == 0) return within(screen);
    return within(std::next(kinds.begin(), below(static_cast<int>(kinds.size())))->second);
}

Vec2 Monkey::within(const Rect& area) {
    // x is drawn in its own statement, because the order of two draws within one call is not fixed
    // and could swap them.
    const float x = area.size.width * share();
    return area.origin + Vec2(x, area.size.height * share());
}

}  // namespace quorvane::drive
