#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/ScreenRules.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "scenes/main/TitleScene.h"
#include "scenes/story/StoryText.h"
#include "scenes/victory/EndingScene.h"
#include "scenes/victory/KillBossScene.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;

class StoryScreens : public testing::Test {
protected:
    StoryScreens() {
        FileUtils::getInstance().addSearchPath("artworks");
        Game::getInstance().initInstance();
    }

    template <class Screen>
    Handle<Screen> runningScreen() {
        stage.frames(1);
        return std::dynamic_pointer_cast<Screen>(director.getRunningScene()->getChildren().front());
    }

    test::Stage stage;
    Director& director = Director::getInstance();
};

// The driver finishes a screenshot within its frame, so no play test can tap while one is being written.
TEST_F(StoryScreens, SharingAndClosingTogetherLeaveTheKillScreenOnce) {
    director.replaceScene(TitleScene::scene());
    ASSERT_TRUE(runningScreen<TitleScene>());
    Game::getInstance().bossLevel = 11;
    TitleScene::getInstance()->pushKillScreen(director.captureScene(kDesignSize));
    const auto killScreen = runningScreen<KillBossScene>();

    killScreen->captureBtnCallback();
    killScreen->cancelBtnCallback();
    director.waitForScreenshots();
    const auto ending = runningScreen<EndingScene>();
    ASSERT_TRUE(ending);
    EXPECT_TRUE(Game::getInstance().shareRewardPending) << "the close cut the share short";

    killScreen->cancelBtnCallback();
    EXPECT_EQ(runningScreen<EndingScene>(), ending);
    ending->skipBtnCallback(true);
    EXPECT_TRUE(runningScreen<TitleScene>());
}

TEST_F(StoryScreens, EveryLineFitsThePhoneInEveryLanguage) {
    constexpr float kMargins = 24;
    const std::pair<const char*, int> stories[] = {
        {"TEXT_OPENING_DESC", 5}, {"TEXT_ENDING_DESC", 4}, {"TEXT_ENDING_B_DESC", 3}};
    for (const LanguageCode language : {kEnglish, kJapanese, kSimplifiedChinese, kTraditionalChinese}) {
        LocaleManager::getInstance().setLanguage(language);
        Game::getInstance().applyLanguage();
        const auto lines = Node::create();
        StoryText text;
        text.createLabels(*lines, *Node::create());
        for (const auto& [key, pages] : stories) {
            text.load(key, pages);
            for (int page = 0; page < pages; ++page) {
                text.reveal(page);
                for (const auto& line : lines->getChildren()) {
                    EXPECT_LE(line->width(), kDesignSize.width - kMargins) << static_cast<Label&>(*line).getString();
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvane
