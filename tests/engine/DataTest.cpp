/*
 * Checks the text forms that data passes through: Base64 both ways, JSON read and written, and a
 * settings file laid over the defaults in the asset directory. Bad input has to end in an absent
 * value or an error, so good and bad cases stand side by side. The settings tests load one file
 * after another into the same object, which also shows what a failed load leaves behind.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/data/Base64.h"
#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/Settings.h"
#include "engine/files/FileUtils.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Base64, MatchesTheStandardAndRefusesOtherText) {
    // The last case yields both "+" and "/", the signs outside letters and digits. Its suffix
    // keeps the zero byte in the string.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe\0"s, "+//+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // A line break is skipped and missing padding is accepted. Refused are a lone character, which
    // holds 6 bits and so no whole byte, a foreign sign, text after the padding, and bytes above
    // 127.
    EXPECT_EQ(base64::decode("Zm9v\nYg"), "foob");
    for (const char* text : {"Z", "Zm*v", "Zg==Zg==", "\xff\xff"}) EXPECT_FALSE(base64::decode(text)) << text;
}

TEST(Json, AWrongTypeCountsAsAbsent) {
    // The parsed document is a temporary, so a value taken out of it has to stay usable after the
    // document's own object is gone.
    const Json app = Json::parse(R"({"app": {"name": "a\u0000b", "id": 5000000000, "list": [1.5, true]}})")["app"];
    EXPECT_EQ(app.getString("name"), "a\0b"s);
    EXPECT_EQ(app.getInt64("id"), 5'000'000'000);
    EXPECT_EQ(app["list"].at(0).asDouble(), 1.5);
    EXPECT_EQ(app["list"].elements().back().asBool(), true);
    // Members keep the order of the text; sorted by name, "list" would stand here.
    EXPECT_EQ(app.members().at(1).first, "id");

    // 5,000,000,000 is above the largest int, 2,147,483,647, so the fallback comes back and not a
    // cut-off number.
    EXPECT_EQ(app.getInt("id", -1), -1);
    EXPECT_EQ(app.getString("id", "none"), "none");
    EXPECT_FALSE(app["list"].at(0).asInt());
    EXPECT_FALSE(app["list"].at(2));
    // A lookup in an absent value gives another absent value, so a chain needs no check at each
    // step.
    EXPECT_FALSE(app["list"]["name"]["deeper"].at(0));
}

TEST(Json, SurvivesBrokenAndBottomlessTexts) {
    for (const char* text : {"", "{", "{} {}", R"({"a":})", "[1e999]"}) EXPECT_FALSE(Json::parse(text)) << text;
    // Deep enough to exhaust an ordinary stack if parsing or freeing called itself once for each
    // bracket.
    constexpr int kDepth = 500'000;
    EXPECT_FALSE(Json::parse(std::string(kDepth, '[')));
    EXPECT_TRUE(Json::parse(std::string(kDepth, '[') + std::string(kDepth, ']')).isArray());
}

TEST(JsonWriter, WritesOneValidLine) {
    // The float comes out as 0.1, without the digits that widening to double would show. JSON has
    // no NaN, so null stands for it.
    const std::vector<JsonWriter> points{JsonWriter().add("x", 0.1f), JsonWriter().add("x", NAN)};
    const JsonWriter object = JsonWriter()
                                  .add("text", "\"\\\n金\xe9")
                                  .add("none", std::optional<std::string>())
                                  .add("flags", std::vector<bool>{true, false})
                                  .add("points", points)
                                  .merge(JsonWriter().add("coins", INT64_MAX));
    EXPECT_EQ(object.text(), R"({"text":"\"\\\u000a金\ufffd","none":null,"flags":[true,false],)"
                             R"("points":[{"x":0.1},{"x":null}],"coins":9223372036854775807})");
}

TEST(Settings, AFileOverridesKeyByKeyOrNotAtAll) {
    const test::TempDirectory directory;
    const std::string file = directory.path() / "settings.json";
    FileUtils::getInstance().setAssetRoot(QUORVANE_ASSETS);
    Settings settings;
    const auto load = [&](const char* text) {
        FileUtils::getInstance().writeFile(file, text);
        return settings.load(file).error;
    };

    // What to do comes first, since a box may say it to a player who never wrote the file.
    EXPECT_THAT(settings.load(file).error, StartsWith("name a settings file that is there"));
    EXPECT_THAT(load("{\n\"tablet\" true}"),
                AllOf(StartsWith("mend or remove the settings file"), HasSubstr("line 2")));
    EXPECT_THAT(load("[]"), HasSubstr("one JSON object"));
    EXPECT_THAT(load(R"({"tablet": true, "standInAds": "no"})"), HasSubstr("\"standInAds\" must be true or false"));
    // "tablet" was valid in the file just refused, but one wrong type rejects the whole file, so
    // it did not take effect.
    EXPECT_FALSE(settings.getBool("tablet"));

    EXPECT_EQ(load(R"({"tablet": true, "adServer": "http://localhost", "unheardOf": 1})"), "");
    EXPECT_TRUE(settings.getBool("tablet"));
    EXPECT_EQ(settings.getString("adServer"), "http://localhost");
    // The file does not mention this key, so the default stands. The unknown key did no harm
    // either.
    EXPECT_TRUE(settings.getBool("standInAds"));
}

TEST(Settings, AFailureComesInPartsThatAHostCanPutInAnyLanguage) {
    const test::TempDirectory directory;
    const std::string file = directory.path() / "settings.json";
    FileUtils::getInstance().setAssetRoot(QUORVANE_ASSETS);
    Settings settings;
    EXPECT_EQ(settings.load(file).parts.failure, "settingsAbsent");
    EXPECT_EQ(settings.load(file).parts.subject, file);

    // The detail depends on the cause: the line number for text that is not JSON, the key for a
    // value of the wrong type, nothing when the whole text is no object.
    const std::pair<const char*, std::pair<std::string, std::string>> kCauses[] = {
        {"{\n\"tablet\" true}", {"notJson", "2"}},
        {"[]", {"notObject", ""}},
        {R"({"standInAds": "no"})", {"notSwitch", "standInAds"}},
        {R"({"adServer": false})", {"notText", "adServer"}},
    };
    for (const auto& [text, cause] : kCauses) {
        FileUtils::getInstance().writeFile(file, text);
        const Outcome::Parts parts = settings.load(file).parts;
        EXPECT_EQ(parts.failure, "settingsBroken") << text;
        EXPECT_EQ(parts.subject, file) << text;
        EXPECT_EQ(std::pair(parts.cause, parts.detail), cause) << text;
    }
}

}  // namespace
}  // namespace engine
