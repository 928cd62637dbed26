/*
 * Plays a full-screen cut-in with sprites that are all added at once, unseen, and wait out their
 * own delays, so the timeline lies in those delays. The root from init must exist before a cut-in
 * starts, and the last step of the cut-in empties it again.
 */
#include "battle/special/SpecialUnitOpening.h"

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/widgets/DialogParts.h"
#include "battle/special/SpecialUnitManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kCutInSeconds = 3.8f;

/// Rushes out of the white flash.
void rushIn(Sprite& sprite, float scale, Action atStart, Action atEnd) {
    // Appears at 1.8 seconds and grows for 1.5, so atEnd runs at 3.3.
    sprite.setScale(0.1f);
    sprite.run(sequence(delay(1.8f), fadeIn(0), std::move(atStart), easeExponentialInOut(scaleTo(1.5f, scale)),
                        std::move(atEnd)));
}

}  // namespace

Handle<Node> SpecialUnitOpening::init() {
    useTime = 0;
    root = Node::create();
    return root;
}

void SpecialUnitOpening::superHero(int kind) {
    if (kind != SpecialUnitManager::kSuperHero) return;
    AudioManager& audio = AudioManager::getInstance();
    audio.stopAll();

    addUnseen(dialog::kBlackoutPicture, 0).run(fadeIn(0.5f));
    const Action drawSword = animate(Animation::numbered("Super Hero/SH_cutin{:02}.png", 1, 4, 0.1f));
    addUnseen("Super Hero/SH_cutin01.png", 1).run(sequence(delay(0.5f), fadeIn(0), drawSword, delay(1), fadeOut(0)));
    // Full white from 2.0 to 2.2 seconds; the rushing pictures lie above it and appear while it is
    // still fading in.
    addUnseen("UI/bg_white_out.png", 3).run(sequence(delay(1.5f), fadeIn(0.5f), delay(0.2f), fadeOut(0.5f)));
    rushIn(addUnseen("Super Hero/SH_hit_effect01.png", 4), 2, {}, {});
    const Action silence = audio.stopBgmWithAction();
    rushIn(addUnseen("Super Hero/SH_cutin05.png", 5), 0.8f, silence,
           sequence(silence, call([this] { root->removeAllChildren(); })));
    // Half a second longer than the pictures stay.
    useTime = kCutInSeconds;
}

Sprite& SpecialUnitOpening::addUnseen(const char* path, int z) {
    const auto sprite = root->add(Sprite::create(path), Game::SCREEN_CENTER, z);
    sprite->setOpacity(0);
    return *sprite;
}

}  // namespace quorvane
