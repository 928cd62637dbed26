/*
 * Carries the saved game to the cloud and back, one transfer at a time. A request raises its
 * pending flag and asks TimeManager for the time; the time callback starts the transfer, and the
 * answer clears the flag and goes on to storageListener_. cloudCode_ ties the two directions
 * together: a save draws a code, and a load must present the same one.
 */
#include "app/DataEncryptor.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/NumberText.h"
#include "app/StoreKeys.h"
#include "app/platform/PostToListener.h"
#include "bridge/CommonFunction.h"
#include "engine/base/Random.h"
#include "engine/data/Json.h"
#include "engine/plugins/GameServices.h"

namespace quorvane {

using namespace engine;

namespace {
constexpr const char* kSavedGameName = "CloudDataJsonString";
constexpr int kCodeCount = 1'000'000;
}  // namespace

void DataManager::saveDataCloud(const std::string& key, const std::string& value) {
    GameServices::getInstance().saveGameData(key, value);
}

void DataManager::saveDataToCloud() {
    if (loadPending_ || savePending_) return;
    savePending_ = true;
    askForTime();
}

void DataManager::loadDataFromCloud(int code) {
    if (loadPending_ || savePending_) return;
    restoreApplied_ = false;
    loadPending_ = true;
    cloudCode_ = code;
    askForTime();
}

void DataManager::askForTime() {
    auto& clock = TimeManager::getInstance();
    clock.setTimeUpdateListener(this);
    if (!clock.isUpdatingTime()) clock.updateTime("update");
}

void DataManager::onTimeUpdated(SmartTime time) {
    if (loadPending_) {
        Game::getInstance().loadFromCloud();
    } else if (savePending_) {
        cloudCode_ = rng::below(kCodeCount);
        // The time and the code are saved before the JSON is gathered so that it can carry both;
        // onLoadGameData refuses data without them.
        saveData(keys::kLastCloudSaveTime, time.stamp);
        saveData(keys::kCloudCode, cloudCode_.load());
        saveDataCloud(kSavedGameName, CommonFunction::getInstance().getSavedDataJsonString());
    }
}

void DataManager::onTimeUpdateFailed() {
    // exchange clears and tests in one step, so a failed transfer is reported once.
    if (loadPending_.exchange(false)) reportLoaded(false, "ERROR 1001");
    if (savePending_.exchange(false)) reportSaved(false, -1, "ERROR 1000");
}

void DataManager::onSaveGameData(bool success, const std::string& message) {
    // Copied before the flag falls, because the next request may then change cloudCode_.
    const int code = cloudCode_;
    savePending_ = false;
    reportSaved(success, code, message);
}

void DataManager::onLoadGameData(const std::string& name, const std::string& data) {
    if (name != kSavedGameName) return;
    const Json saved = Json::parse(data);
    if (!saved.has(keys::kLastCloudSaveTime)) return;
    const auto code = numbers::parseInt(DataEncryptor::decrypt(saved.getString(keys::kCloudCode), cipherKey_));
    // A code that does not parse differs from any number, so it is refused too, with the local
    // data untouched.
    if (code != cloudCode_.load()) return;

    for (const auto& [key, value] : saved.members()) {
        // The values are already in their stored form, as deciphering the code above shows, so
        // they are written without enciphering them again.
        if (const auto stored = value.asString()) saveDataLocal(key, *stored, false);
    }
    restoreApplied_ = true;
}

void DataManager::onLoadGameData(bool success, const std::string& message) {
    // Read before the flag falls, since a new load resets restoreApplied_.
    const bool restored = success && restoreApplied_;
    loadPending_ = false;
    reportLoaded(restored, message);
}

void DataManager::reportLoaded(bool success, const std::string& message) {
    postIfListening(storageListener_, &DataStorageListener::onDataLoaded, success, message);
}

void DataManager::reportSaved(bool success, int code, const std::string& message) {
    postIfListening(storageListener_, &DataStorageListener::onDataSaved, success, code, message);
}

}  // namespace quorvane
