#pragma once

#include "battle/figures/FigureRules.h"
#include "engine/Fwd.h"

namespace quorvane {

/// A soldier who marches up to the boss and falls there, or one of the crew around the altar. Figures are for show:
/// they deal no damage. Each step of a figure's life is started by the end of the one before.
class CharAI {
public:
    enum class State { free = 0, marchingOut = 1, marchingUp = 2, aroundBoss = 3, attacking = 5, crew = 6 };
    /// Where a soldier stands when it makes up its mind.
    enum class Decision { onArrival, nearBoss };

    State state = State::free;
    bool dead = false;

    /// Job 0 is the militia. The caller adds the sprite to the field.
    const engine::Handle<engine::Sprite>& create(int newJob, engine::Vec2 point);
    /// Null while the figure is free.
    const engine::Handle<engine::Sprite>& getSprite() const { return sprite; }
    bool isAtBoss() const { return state == State::aroundBoss || state == State::attacking; }

    /// From a base of that floor, or from the footer, 0, to the road and up it.
    void moveAction(int floor);
    /// Straight up the road.
    void MoveFrontAction();
    /// Sets out again for the top of a tower that has grown.
    void ResumeMoveAction();
    /// A step of the crew.
    void statusMoveAction();
    void stopanimation(bool pause);
    /// Counts a casualty, once. Without removal, something else must free the figure.
    void setCharDead(bool withRemoval);
    /// Blows the figure off the screen and frees it.
    void explosionCharAI();
    /// The way that the figure faces to walk to a point.
    Facing checkAnimType(engine::Vec2 target) const;

private:
    void runMoveAnimationCallback(float time, Facing facing);
    void moveFrontCallback();
    void randomActionCallBack(Decision decision);
    void attackCallBack();
    void aroundBossCallBack();
    void statusMoveActionCallBack();
    void hopNearBoss(engine::Vec2 target, engine::Action steps);
    void statusMoveCallBack();
    void deadCallBack();
    void removeCallBack();

    engine::Handle<engine::Sprite> sprite;
    int job = 0;
};

}  // namespace quorvane
