#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "app/TimeManager.h"

namespace quorvane {

/// Hears how a cloud transfer ended, on the main thread.
class DataStorageListener {
public:
    virtual void onDataLoaded(bool success, const std::string& message) = 0;
    virtual void onDataSaved(bool success, int code, const std::string& message) = 0;

protected:
    ~DataStorageListener() = default;
};

/// The one road to the saved game: values become text, are enciphered and go into the preference store.
/// The cipher runs only when a value has changed, so loading or saving one every frame is cheap.
/// Loading and saving are safe from any thread.
class DataManager final : public TimeUpdateListener {
public:
    static DataManager& getInstance();

    void saveData(std::string_view key, std::string_view value, bool encrypt = true);
    void saveData(std::string_view key, const char* value, bool encrypt = true);
    void saveData(std::string_view key, int value, bool encrypt = true);
    void saveData(std::string_view key, std::int64_t value, bool encrypt = true);
    void saveData(std::string_view key, float value, bool encrypt = true);
    void saveData(std::string_view key, double value, bool encrypt = true);
    void saveData(std::string_view key, bool value, bool encrypt = true);

    /// An absent key gives the default. A value that cannot be read gives the empty text, -1, 0.0 or true.
    std::string loadData(std::string_view key, std::string_view defaultValue, bool encrypt = true);
    std::string loadData(std::string_view key, const char* defaultValue, bool encrypt = true);
    int loadData(std::string_view key, int defaultValue, bool encrypt = true);
    std::int64_t loadData(std::string_view key, std::int64_t defaultValue, bool encrypt = true);
    float loadData(std::string_view key, float defaultValue, bool encrypt = true);
    double loadData(std::string_view key, double defaultValue, bool encrypt = true);
    bool loadData(std::string_view key, bool defaultValue, bool encrypt = true);

    /// An enciphered 64-bit balance, counter or time. Unlike `loadData`, one that cannot be read gives 0.
    std::int64_t loadCounter(std::string_view key, std::int64_t defaultValue = 0);
    /// Adds without overflowing, saves, and returns the sum.
    std::int64_t addToCounter(std::string_view key, std::int64_t amount);

    void saveDataLocal(std::string_view key, std::string_view value, bool encrypt);
    std::string loadDataLocal(std::string_view key, std::string_view defaultText, bool encrypt);

    // Other places that a value could live in. The preference store is the only one that can be read back.

    void saveDataSwitch(std::string_view key, std::string_view value, bool encrypt);
    std::string loadDataSwitch(std::string_view key, std::string_view defaultText, bool encrypt);
    void saveDataDatabase(std::string_view /*key*/, std::string_view /*value*/) {}
    std::string loadDataDatabase(std::string_view /*key*/, std::string_view /*defaultText*/) { return {}; }
    void saveDataCloud(const std::string& key, const std::string& value);
    std::string loadDataCloud(std::string_view /*key*/, std::string_view /*defaultText*/) { return {}; }

    // The transfer of the whole store through the platform's saved games, one at a time.

    void setCloudSave(bool on) { cloudSave_ = on; }
    bool getCloudSave() const { return cloudSave_; }
    void setDataStorageListener(DataStorageListener* listener) { storageListener_ = listener; }
    /// The listener is told the code that `loadDataFromCloud` will ask for.
    void saveDataToCloud();
    void loadDataFromCloud(int code);

    /// The saved-game results, from any thread.
    void onSaveGameData(bool success, const std::string& message);
    void onLoadGameData(bool success, const std::string& message);
    void onLoadGameData(const std::string& name, const std::string& data);

    void onTimeUpdated(SmartTime time) override;
    void onTimeUpdateFailed() override;

private:
    /// A value on both sides of the cipher. It counts only while the store still holds `stored`.
    struct Deciphered {
        std::string stored;
        std::string plain;
    };

    DataManager();

    Deciphered& cached(std::string_view key);
    void askForTime();
    void reportLoaded(bool success, const std::string& message);
    void reportSaved(bool success, int code, const std::string& message);

    const std::string cipherKey_;
    std::mutex cacheMutex_;
    std::map<std::string, Deciphered, std::less<>> cache_;

    bool cloudSave_ = false;
    std::atomic<bool> restoreApplied_ = false, loadPending_ = false, savePending_ = false;
    std::atomic<int> cloudCode_ = -1;
    std::atomic<DataStorageListener*> storageListener_ = nullptr;
};

}  // namespace quorvane
