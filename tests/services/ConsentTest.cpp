#include <gmock/gmock.h>

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "bridge/CommonFunction.h"
#include "desktop/platform/Methods.h"
#include "engine/scene/Director.h"
#include "engine/store/Preferences.h"
#include "services/ConsentManager.h"
#include "services/ConsentScene.h"
#include "support/FakePlatform.h"
#include "support/Sight.h"

namespace quorvane {
namespace {

using namespace engine;
using testing::ElementsAre;

class Consent : public testing::TestWithParam<bool> {
protected:
    Consent() {
        auto& platform = test::installFakePlatform();
        desktop::addQuestionMethods(platform);
        platform.on("getCountryCode", [this] { return country; });
        platform.on("isChinaRelease", [this] { return china; });
        platform.on("setUserConsent", [this](bool given) { told.push_back(given); });
        Game::getInstance();
        CommonFunction::getInstance().setCommonCallback(Game::onCommonCallback);
    }

    static int stored() { return Preferences::getInstance().getInt("KEY_USER_CONSENT", -1); }
    static std::string runningScene() { return Director::getInstance().getRunningScene()->name(); }

    test::Stage stage;
    std::string country = "DE";
    bool china = false;
    std::vector<bool> told;
};

TEST_P(Consent, APrivacyRegionIsAskedUntilItAnswers) {
    const bool given = GetParam();
    ConsentManager& consent = ConsentManager::getInstance();
    ASSERT_TRUE(consent.requestUserConsent());
    Director::getInstance().pushScene(ConsentScene::create());
    stage.wait(1);
    stage.tap({20, 20});
    stage.wait(1);
    EXPECT_EQ(runningScene(), "ConsentScene");
    EXPECT_EQ(stored(), -1);

    test::tapOn(stage, LocalizedString(given ? "TEXT_CONSENT_YES" : "TEXT_CONSENT_NO"));
    stage.frames(2);
    EXPECT_EQ(runningScene(), stage.scene().name());
    EXPECT_TRUE(stage.look().empty());
    EXPECT_FALSE(Game::getInstance().userConsentListener);
    EXPECT_EQ(stored(), given ? 1 : 0);
    EXPECT_FALSE(consent.requestUserConsent());
    EXPECT_THAT(told, ElementsAre(given, given));
}

TEST_P(Consent, ALaterLaunchOnlyHandsOnTheStoredAnswer) {
    Preferences::getInstance().setInt("KEY_USER_CONSENT", GetParam());
    EXPECT_FALSE(ConsentManager::getInstance().requestUserConsent());
    EXPECT_THAT(told, ElementsAre(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EitherAnswer, Consent, testing::Bool());

TEST_F(Consent, ElsewhereItIsTakenAsGiven) {
    ConsentManager& consent = ConsentManager::getInstance();
    for (const auto& [code, asked] : {std::pair{"AT", true}, {"US", true}, {"JP", false}, {"de", false}, {"", false}}) {
        country = code;
        EXPECT_EQ(consent.isPrivacyRegion(), asked) << code;
    }
    country = "DE";
    china = true;
    EXPECT_FALSE(consent.requestUserConsent());
    EXPECT_EQ(stored(), 1);
    EXPECT_THAT(told, ElementsAre(true));
}

}  // namespace
}  // namespace quorvane
