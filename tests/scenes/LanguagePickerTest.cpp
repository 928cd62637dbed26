#include <gmock/gmock.h>

#include <map>

#include "app/Game.h"
#include "engine/text/Label.h"
#include "scenes/startup/LocaleScene.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(LanguagePicker, SetsEachPromptInItsOwnLanguageWithRoomBetweenThem) {
    const test::Stage stage;
    Game::getInstance().initInstance();
    const auto picker = LocaleScene::create();

    std::map<std::string, std::string> locales;
    std::vector<const Label*> prompts;
    for (const auto& child : picker->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) {
            locales[label->getString()] = label->getLocale();
            prompts.push_back(label);
        }
    }
    // The Japanese face would draw the Chinese lines' 言 and 语 with Japanese strokes.
    EXPECT_THAT(locales, UnorderedElementsAre(Pair("言語を選択してください", "ja"), Pair("请选择语言", "zh-Hans"),
                                              Pair("請選擇語言", "zh-Hant"), Pair("Choose your language", "en")));

    for (std::size_t below = 1; below < prompts.size(); ++below) {
        const Label& upper = *prompts[below - 1];
        const Label& lower = *prompts[below];
        const float gap = upper.getPositionY() - upper.height() / 2 - (lower.getPositionY() + lower.height() / 2);
        EXPECT_GE(gap, upper.getFontSize() / 4) << upper.getString() << " crowds " << lower.getString();
    }
}

}  // namespace
}  // namespace quorvane
