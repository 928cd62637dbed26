/*
 * Builds the parts of a story scene around the middle of the screen and adds them to the stage it
 * is given.
 */
#include "scenes/story/StoryStage.h"

#include "app/Game.h"
#include "app/ScreenRules.h"
#include "engine/action/Actions.h"
#include "engine/ui/Menu.h"

namespace quorvane::story {

using namespace engine;

void addBackdrop(Node& stage) {
    stage.add(Sprite::create("UI/story_backdrop.png"), Game::SCREEN_CENTER);
}

Handle<Sprite> addPicture(Node& stage, std::string_view path) {
    auto picture = stage.add(Sprite::create(path), Game::SCREEN_CENTER);
    // The caller fades it in through the returned handle.
    picture->setOpacity(0);
    return picture;
}

void addSkipButton(Node& stage, const std::string& directory, std::function<void()> skip) {
    // If the design is 640 wide and the button 100, its centre lies 320 - 50 - 20 = 250 right of
    // the middle, which leaves 20 between its edge and the design's.
    constexpr float kMargin = 20, kRise = 166, kFadeSeconds = 0.2f;
    const auto button =
        MenuItemImage::create(directory + "UI/btn_skip.png", directory + "UI/btn_skip_press.png", std::move(skip));
    // Measured from the middle, so that on a tablet it stays with the picture.
    button->setPosition(Game::SCREEN_CENTER +
                        Vec2((kDesignSize.width - button->width()) / 2 - kMargin, button->height() + kRise));
    button->setOpacity(0);
    button->run(fadeIn(kFadeSeconds));
    stage.add(Menu::create({button}));
}

}  // namespace quorvane::story
