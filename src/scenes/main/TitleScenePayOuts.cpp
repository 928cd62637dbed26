#include <vector>

#include "battle/boss/BossAI.h"
#include "scenes/hud/Header.h"
#include "scenes/hud/SideButtons.h"
#include "scenes/main/TitleScene.h"

namespace quorvane {

using namespace engine;

namespace {

/// Between a pay-out and the buttons down the left.
constexpr float kPayOutClearance = 8;

/// The boss's own frame goes along on its strolls, up to the header and down, in less time than a pay-out lasts.
Rect withStrolls(Rect frame) {
    if (frame.empty()) return frame;
    constexpr float reach = BossAI::kStrollRange;
    return {frame.origin - Vec2(0, reach), {frame.size.width, frame.size.height + 2 * reach}};
}

}  // namespace

Vec2 TitleScene::payOutCorner() const {
    // The lane under the band, as far left as the buttons down the left, while nothing hangs in it. Hit points, the
    // arrow up or the fireball warning in the way push it down, to a line of its own under them.
    using Part = ScreenPicture::Part;
    const float left = buttons->columnBox().right() + kPayOutClearance;
    std::vector<Rect> hanging{picture_.box(Part::warning), withStrolls(picture_.box(Part::bossFrame))};
    picture_.collect({Part::arrowUp, Part::arrowDown, Part::hitPointsCopy}, hanging);

    const Rect lane = header->payOutLane();
    float top = lane.top();
    for (bool pushed = true; pushed;) {
        pushed = false;
        const Rect line(left, top - lane.size.height, lane.right() - left, lane.size.height);
        for (const Rect& box : hanging) {
            if (line.intersection(box).empty() || box.bottom() >= top) continue;
            top = box.bottom();
            pushed = true;
        }
    }
    return {left, top};
}

}  // namespace quorvane
