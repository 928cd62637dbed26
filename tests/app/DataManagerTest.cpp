/*
 * Checks how values become stored text, how damaged text is read and how the store travels to the
 * cloud and back. DataManagerTest looks past the manager into the preference store and compares it
 * with texts it enciphers itself under the key from the settings. CloudTransferTest adds the
 * desktop platform, a signed-in player and a mocked listener; a transfer reports there only after
 * stage time or pumped replies.
 */
#include "app/DataManager.h"

#include <gmock/gmock.h>

#include "app/DataEncryptor.h"
#include "app/Game.h"
#include "desktop/platform/DesktopPlatform.h"
#include "engine/data/Settings.h"
#include "engine/store/Preferences.h"
#include "support/LoopbackServer.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

class DataManagerTest : public Test {
protected:
    static std::string enciphered(std::string_view text) {
        return DataEncryptor::encrypt(text, Settings::getInstance().getString("cipherKey"));
    }

    test::Stage stage;
    DataManager& data = DataManager::getInstance();
    Preferences& preferences = Preferences::getInstance();
};

TEST_F(DataManagerTest, StoresEachTypeInItsFormat) {
    const auto stored = [&](auto value) {
        data.saveData("key", value);
        return preferences.getString("key");
    };
    EXPECT_EQ(stored(""), enciphered(""));
    EXPECT_EQ(stored("text"), enciphered("text"));
    EXPECT_EQ(stored(true), enciphered("1"));
    EXPECT_EQ(stored(-42), enciphered("-42"));
    EXPECT_EQ(stored(INT64_MAX), enciphered("9223372036854775807"));
    EXPECT_EQ(stored(5400.0f), enciphered("5400"));
    EXPECT_EQ(stored(0.1f), enciphered("0.1"));
    // Seven significant digits are kept, so the number reads back as 12345680.
    EXPECT_EQ(stored(12345678.0f), enciphered("1.234568e+07"));
    EXPECT_EQ(data.loadData("key", 0.0f), 12345680.0f);
    EXPECT_EQ(stored(1.0 / 3), enciphered("0.3333333333333333"));
}

TEST_F(DataManagerTest, ReadsDamagedTextsByFixedRules) {
    // An int without leading digits or out of range reads as -1, a float or counter without digits
    // as 0. A bool is false only for the text of zero. Digits followed by letters count up to the
    // first letter, and a counter too large stops at INT64_MAX.
    const struct {
        const char* text;
        int asInt;
        bool asBool;
        float asFloat;
        std::int64_t asCounter;
    } cases[] = {
        {"abc", -1, true, 0, 0},
        {"", -1, true, 0, 0},
        {"nan", -1, true, 0, 0},
        {"12abc", 12, true, 12, 12},
        {" +8", 8, true, 8, 8},
        {"0", 0, false, 0, 0},
        {"10000000000", -1, true, 1e10f, 10'000'000'000},
        {"99999999999999999999", -1, true, 1e20f, INT64_MAX},
    };
    for (const auto& [text, asInt, asBool, asFloat, asCounter] : cases) {
        SCOPED_TRACE(text);
        data.saveData("key", text);
        // No expected number is 7, so falling back to the default would show up here.
        EXPECT_EQ(data.loadData("key", 7), asInt);
        EXPECT_EQ(data.loadData("key", false), asBool);
        EXPECT_EQ(data.loadData("key", 7.0f), asFloat);
        EXPECT_EQ(data.loadCounter("key", 7), asCounter);
    }
    // The last case left the counter at its limit, and adding to it must stay there, since signed
    // overflow is undefined.
    EXPECT_EQ(data.addToCounter("key", 1), INT64_MAX);
    EXPECT_EQ(data.loadData("absent", 7), 7);

    data.saveData("plain", 7, false);
    EXPECT_EQ(data.loadData("plain", 7), 7) << "a text equal to the default is not deciphered";
    // With another default the plain text is deciphered, which fails and reads as -1.
    EXPECT_EQ(data.loadData("plain", 8), -1);
}

TEST_F(DataManagerTest, FollowsWritesThatGoPastIt) {
    data.saveData("key", 1);
    preferences.setString("key", enciphered("2"));
    // A value remembered from the save would give 1 here.
    EXPECT_EQ(data.loadData("key", 0), 2);

    preferences.remove("key");
    EXPECT_EQ(data.loadData("key", 0), 0);
    // Saves the value that was read before the removal; it must be written again and not skipped
    // as unchanged.
    data.saveData("key", 2);
    EXPECT_EQ(preferences.getString("key"), enciphered("2"));

    preferences.setString("key", "damaged");
    EXPECT_EQ(data.loadData("key", "default"), "");
    // The damaged text already reads as "", yet saving "" still has to replace it.
    data.saveData("key", "");
    EXPECT_EQ(preferences.getString("key"), enciphered(""));
}

struct StorageListener final : DataStorageListener {
    MOCK_METHOD(void, onDataLoaded, (bool, const std::string&), (override));
    MOCK_METHOD(void, onDataSaved, (bool, int, const std::string&), (override));
};

class CloudTransferTest : public DataManagerTest {
protected:
    void SetUp() override {
        desktop::installPlatform({"en", "JP"});
        Game::getInstance().initInstance();
        Game::getInstance().initComponent();
        Game::getInstance().signInGameCenter();
        // Gives the sign-in time to finish before a test starts a transfer.
        stage.wait(0.5f);
        data.setDataStorageListener(&listener);
    }

    StorageListener listener;
};

TEST_F(CloudTransferTest, RestoresTheStoreOnlyForTheRightCode) {
    int code = -1;
    // SaveArg counts from zero, so this keeps the second argument, the code that the load needs.
    EXPECT_CALL(listener, onDataSaved(true, _, _)).WillOnce(SaveArg<1>(&code));
    data.saveData("key", "in the cloud");
    data.saveDataToCloud();
    data.loadDataFromCloud(0);  // dropped: one transfer at a time
    stage.wait(0.5f);
    // Makes the local store differ from the cloud, so that a restore can be seen.
    data.saveData("key", "at home");

    EXPECT_CALL(listener, onDataLoaded(false, _));
    // A wrong code reports failure and leaves the local value alone.
    data.loadDataFromCloud(code + 1);
    stage.wait(0.5f);
    EXPECT_EQ(data.loadData("key", ""), "at home");

    EXPECT_CALL(listener, onDataLoaded(true, _));
    data.loadDataFromCloud(code);
    stage.wait(0.5f);
    EXPECT_EQ(data.loadData("key", ""), "in the cloud");
}

TEST_F(CloudTransferTest, FailsWithoutTheTimeAndCanBeTriedAgain) {
    // This can't be reached as a server, so asking for the time fails and the transfer with it.
    TimeManager::getInstance().setServer("no address");
    EXPECT_CALL(listener, onDataSaved(false, -1, "ERROR 1000"));
    data.saveDataToCloud();
    test::deliverHttpReplies();
    stage.frames(1);

    EXPECT_CALL(listener, onDataLoaded(false, "ERROR 1001"));
    // The failed save must have ended its transfer, or this load would be dropped and the listener
    // would hear nothing.
    data.loadDataFromCloud(1);
    test::deliverHttpReplies();
    stage.frames(1);
}

}  // namespace
}  // namespace quorvane
