/*
 * Follows the language from the stored setting or the device through the text tables to pictures,
 * fonts and names, and checks the small helpers that format, split and read text. Tests of lookups
 * write their own assets into the stage's directory, so the expected texts stand next to the files
 * they come from. LocaleManager, Game and DataManager are singletons that keep the chosen
 * language, so the order of the calls within a test matters.
 */
#include <gmock/gmock.h>
#include <tinyxml2.h>

#include "app/ContentTables.h"
#include "app/DataManager.h"
#include "app/Fonts.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/TextFormat.h"
#include "app/XmlRes.h"
#include "engine/base/Missing.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Application.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

class TextsTest : public Test {
protected:
    /// From now on the assets are only what the test writes.
    void useOwnAssets() {
        // Fetched before the root moves, so that if DataManager is first created here, the usual
        // assets are still in place.
        DataManager::getInstance();
        files.setAssetRoot(stage.directory());
    }

    test::Stage stage;
    FileUtils& files = FileUtils::getInstance();
};

TEST_F(TextsTest, TheLanguageIsTheStoredOneOrElseTheDevices) {
    // A stored -1 or an unreadable value leaves the choice to the device; a valid one wins over
    // it, as 0 does on a Japanese device. Chinese is split by region: SG gives 2 and TW gives 1.
    const struct {
        DeviceLocale device;
        const char* stored;
        int language;
    } cases[] = {
        {{"ko", "KR"}, "-1", 0},  {{"zh", "SG"}, "-1", 2},       {{"zh", "TW"}, "-1", 1},
        {{"en", "US"}, "10", 10}, {{"ja", "JP"}, "damaged", 10}, {{"ja", "JP"}, "0", 0},
    };
    for (const auto& row : cases) {
        Application::setDeviceLocale(row.device);
        DataManager::getInstance().saveData("KEY_LANGUAGE", row.stored);
        // The child process creates its own LocaleManager, so the language is chosen anew for each
        // row, and the exit code carries it back. Calling getInstance() in the parent before this
        // would fix the first choice for all rows.
        EXPECT_EXIT(std::_Exit(LocaleManager::getInstance().getLanguage()), ExitedWithCode(row.language), "");
    }
}

TEST_F(TextsTest, LooksUpNestedTextsAndSurvivesMembersOfTheWrongType) {
    useOwnAssets();
    // PLAIN appears twice to show that the first one counts.
    files.writeFile("locale/localized_en.json", R"({"PLAIN": "one", "PLAIN": "two", "NUMBER": 5,
                                                    "GRID": [["a", "b"], ["c", null]]})");
    files.writeFile("locale/localized_ja.json", R"({"PLAIN": "ichi"})");
    // A million open brackets must fail to parse without exhausting the stack.
    files.writeFile("locale/localized_sh.json", std::string(1'000'000, '['));
    auto& texts = LocaleManager::getInstance();

    // Indices are ignored for a text that is not an array.
    EXPECT_EQ(texts.getString("PLAIN", {5, 7}), "one");
    EXPECT_EQ(texts.getString("GRID", {1, 0}), "c");
    EXPECT_EQ(texts.getStringArraySize("GRID"), 2);
    // In turn: a null, an index past the end, a negative one, a path that stops at an array, and
    // one that goes on beyond a text.
    for (const std::vector<int>& indices : {std::vector{1, 1}, {1, 2}, {-1}, {0}, {0, 0, 0}}) {
        EXPECT_EQ(texts.getString("GRID", indices, "default"), "default");
    }
    EXPECT_EQ(LocalizedString("NUMBER"), "NUMBER");
    EXPECT_EQ(texts.getString("GRID", {2}), "GRID");
    // Only lookups without a default are noted as missing, so the five above leave no trace.
    EXPECT_THAT(missing::names(), UnorderedElementsAre("NUMBER", "GRID[2]"));

    EXPECT_FALSE(texts.setLanguage(3));
    EXPECT_TRUE(texts.setLanguage(kTraditionalChinese));
    EXPECT_EQ(LocalizedString("PLAIN"), "ichi") << "Japanese stands in for a missing table";
    EXPECT_TRUE(texts.setLanguage(kSimplifiedChinese));
    // This table exists but cannot be read, so Japanese does not stand in and the key itself is
    // shown.
    EXPECT_EQ(LocalizedString("PLAIN"), "PLAIN");
    EXPECT_EQ(DataManager::getInstance().loadData("KEY_LANGUAGE", -1), 2);
}

TEST_F(TextsTest, PicturesFontsAndNamesFollowTheLanguage) {
    useOwnAssets();
    // Every picture file holds the name of its own folder, so reading it tells which one was
    // found.
    for (const std::string folder : {"", "en/", "zh/", "sh/"})
        files.writeFile("artworks/" + folder + "title.png", folder);
    const struct {
        LanguageCode language;
        const char *prefix, *picturesFrom, *boldFont, *lastBoss, *question;
    } cases[] = {
        {kEnglish, "", "en/", fonts::kGothicBold, "The Last Dark Lord", "?"},
        {kTraditionalChinese, "zh/", "zh/", fonts::kGothicBold, "最後的暗黑君主", "？"},
        {kSimplifiedChinese, "sh/", "sh/", fonts::kGothicBold, "最后的暗黑君主", "？"},
        {kJapanese, "", "", fonts::kJapaneseBold, "最後のダークロード", "？"},
    };
    Game& game = Game::getInstance();
    for (const auto& [language, prefix, picturesFrom, boldFont, lastBoss, question] : cases) {
        LocaleManager::getInstance().setLanguage(language);
        game.applyLanguage();
        EXPECT_EQ(game.languageDir, prefix);
        // The bare name and the prefixed one must lead to the same picture. For English the prefix
        // is empty although the picture comes from en/.
        EXPECT_EQ(files.readText("title.png"), picturesFrom);
        EXPECT_EQ(files.readText(game.languageDir + "title.png"), picturesFrom);
        EXPECT_EQ(game.boldFont, boldFont);
        EXPECT_EQ(bossName(15), lastBoss);
        EXPECT_THAT(hiddenAchievementName(),
                    AllOf(StartsWith(question), Not(HasSubstr(language == kEnglish ? "？" : "?"))));
    }
}

TEST(TextFormat, APatternThatDoesNotFitItsArgumentsStandsAsItIs) {
    const std::int64_t lost = 5'000'000'000;
    const std::string boss = "Oni";
    EXPECT_EQ(formatText("%lld lost to %s, 100%% of 10000", lost, boss), "5000000000 lost to Oni, 100% of 10000");
    EXPECT_EQ(formatText("%2$s: %1$d", lost, boss), "Oni: 5000000000");
    // Here the arguments are an integer and a text. The patterns ask for a wrong type or one
    // argument too many, use %n, end in a lone percent sign, or want a huge width or precision;
    // %*s would take the 1,000,000,000 as its width.
    for (const char* pattern : {"%d %d", "%d %s %s", "%n", "100%", "%2000000000d", "%*s", "%.99999f"}) {
        EXPECT_EQ(formatText(pattern, 1'000'000'000, boss), pattern);
    }
}

TEST(SmallTexts, GroupDigitsAndSplit) {
    EXPECT_EQ(Game::getStringByComment(0), "0");
    EXPECT_EQ(Game::getStringByComment(999'999), "999,999");
    EXPECT_EQ(Game::getStringByComment(-123'456), "-123,456");
    EXPECT_EQ(Game::getStringByComment(INT64_MAX), "9,223,372,036,854,775,807");
    // Game::split keeps the empty piece after the last separator, while the free split drops it:
    // five pieces against four.
    EXPECT_THAT(Game::split(",1,,2,", ","), ElementsAre("", "1", "", "2", ""));
    EXPECT_THAT(split(",1,,2,", ','), ElementsAre("", "1", "", "2"));
    EXPECT_THAT(split("", ','), IsEmpty());
}

TEST_F(TextsTest, XmlReadersGetTheDataElementOrNull) {
    struct Reader : XmlRes {
        void readData(tinyxml2::XMLElement* data) override {
            calls.push_back(data != nullptr);
            // Read before the null check on purpose of the test: the helper has to cope with a
            // null element.
            price = getXMLLongLongValue(data, "price");
            if (!data) return;
            // The last argument limits how many values are written. Places beyond the values or
            // the limit keep their -1.
            getXMLintArray(data->FirstChildElement("short"), few, 3);
            getXMLfloatArray(data->FirstChildElement("long"), many, 2);
        }
        std::vector<bool> calls;
        long long price = -1;
        int few[3] = {-1, -1, -1};
        float many[3] = {-1, -1, -1};
    } reader;
    useOwnAssets();
    files.writeFile("broken.xml", "<data><price>1</price>");
    files.writeFile("good.xml", "<data><price>12abc</price><short>10, 20 ,</short><long>.5,x,3,4</long></data>");

    for (const char* file : {"absent.xml", "broken.xml", "good.xml"}) reader.init(file);
    // Three files lead to two calls: of the absent and the broken one, only one reaches readData,
    // with null.
    EXPECT_THAT(reader.calls, ElementsAre(false, true));
    EXPECT_EQ(reader.price, 12);
    EXPECT_THAT(reader.few, ElementsAre(10, 20, -1));
    EXPECT_THAT(reader.many, ElementsAre(0.5f, 0, -1));
}

}  // namespace
}  // namespace quorvane
