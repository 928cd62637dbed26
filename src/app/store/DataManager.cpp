/*
 * Keeps game values as text in Preferences, enciphered on request. The typed overloads turn their
 * value or default into text, go through saveDataLocal or loadDataLocal, and parse the result on
 * the way back. cache_ remembers the last enciphered text of a key with its plain form, so that
 * repeated loads and saves can skip the cipher; cacheMutex_ guards it.
 */
#include "app/DataManager.h"

#include <fmt/core.h>

#include "app/DataEncryptor.h"
#include "app/NumberText.h"
#include "engine/base/Saturate.h"
#include "engine/data/Settings.h"
#include "engine/store/Preferences.h"

namespace quorvane {

using namespace engine;

namespace {

// What an integer load gives for text that does not parse. The default covers a missing key, not a
// damaged value, and a bool load takes this -1 as true.
constexpr int kUnreadable = -1;

std::string textOf(float value) {
    // Seven significant digits drop the binary tail, so 0.1f is stored as 0.1.
    return fmt::format("{:.7g}", value);
}

std::string textOf(double value) {
    return fmt::format("{:.16g}", value);
}

}  // namespace

DataManager& DataManager::getInstance() {
    static DataManager instance;
    return instance;
}

// The key is taken here once, so Settings must hold it before the first getInstance.
DataManager::DataManager() : cipherKey_(Settings::getInstance().getString("cipherKey")) {}

void DataManager::saveData(std::string_view key, std::string_view value, bool encrypt) {
    saveDataLocal(key, value, encrypt);
}

// Without this overload a string literal would go to the bool one, since a pointer converts to
// bool ahead of string_view. The pointer must not be null.
void DataManager::saveData(std::string_view key, const char* value, bool encrypt) {
    saveDataLocal(key, value, encrypt);
}

void DataManager::saveData(std::string_view key, int value, bool encrypt) {
    saveDataLocal(key, std::to_string(value), encrypt);
}

void DataManager::saveData(std::string_view key, std::int64_t value, bool encrypt) {
    saveDataLocal(key, std::to_string(value), encrypt);
}

void DataManager::saveData(std::string_view key, float value, bool encrypt) {
    saveDataLocal(key, textOf(value), encrypt);
}

void DataManager::saveData(std::string_view key, double value, bool encrypt) {
    saveDataLocal(key, textOf(value), encrypt);
}

void DataManager::saveData(std::string_view key, bool value, bool encrypt) {
    saveData(key, static_cast<int>(value), encrypt);
}

std::string DataManager::loadData(std::string_view key, std::string_view defaultValue, bool encrypt) {
    return loadDataLocal(key, defaultValue, encrypt);
}

std::string DataManager::loadData(std::string_view key, const char* defaultValue, bool encrypt) {
    return loadDataLocal(key, defaultValue, encrypt);
}

int DataManager::loadData(std::string_view key, int defaultValue, bool encrypt) {
    return numbers::parseInt(loadDataLocal(key, std::to_string(defaultValue), encrypt)).value_or(kUnreadable);
}

std::int64_t DataManager::loadData(std::string_view key, std::int64_t defaultValue, bool encrypt) {
    return numbers::parseInt64(loadDataLocal(key, std::to_string(defaultValue), encrypt)).value_or(kUnreadable);
}

float DataManager::loadData(std::string_view key, float defaultValue, bool encrypt) {
    return numbers::parseFloat(loadDataLocal(key, textOf(defaultValue), encrypt)).value_or(0);
}

double DataManager::loadData(std::string_view key, double defaultValue, bool encrypt) {
    return numbers::parseDouble(loadDataLocal(key, textOf(defaultValue), encrypt)).value_or(0);
}

bool DataManager::loadData(std::string_view key, bool defaultValue, bool encrypt) {
    return loadData(key, static_cast<int>(defaultValue), encrypt) != 0;
}

std::int64_t DataManager::loadCounter(std::string_view key, std::int64_t defaultValue) {
    return numbers::toInt64(loadDataLocal(key, std::to_string(defaultValue), true));
}

std::int64_t DataManager::addToCounter(std::string_view key, std::int64_t amount) {
    const std::int64_t sum = saturatingAdd(loadCounter(key), amount);
    saveData(key, sum);
    return sum;
}

void DataManager::saveDataLocal(std::string_view key, std::string_view value, bool encrypt) {
    auto& preferences = Preferences::getInstance();
    if (encrypt) {
        // Held until the text is written, because known refers into the shared cache.
        const std::lock_guard lock(cacheMutex_);
        Deciphered& known = cached(key);
        // Any damaged value deciphers to the empty text, so that one says nothing about its enciphered form.
        if (known.plain != value || value.empty())
            known = {DataEncryptor::encrypt(value, cipherKey_), std::string(value)};
        preferences.setString(key, known.stored);
    } else {
        preferences.setString(key, value);
    }
    preferences.flush();
}

std::string DataManager::loadDataLocal(std::string_view key, std::string_view defaultText, bool encrypt) {
    std::string stored = Preferences::getInstance().getString(key, defaultText);
    // A missing key comes back as the default, which is plain text and must not be deciphered.
    if (!encrypt || stored == defaultText) return stored;

    const std::lock_guard lock(cacheMutex_);
    Deciphered& known = cached(key);
    // Comparing the stored text catches writes that bypassed the cache, such as a cloud restore,
    // which saves with encrypt false. The stale entry is then replaced.
    if (known.stored != stored) known = {stored, DataEncryptor::decrypt(stored, cipherKey_)};
    return known.plain;
}

void DataManager::saveDataSwitch(std::string_view key, std::string_view value, bool encrypt) {
    saveDataLocal(key, value, encrypt);
}

std::string DataManager::loadDataSwitch(std::string_view key, std::string_view defaultText, bool encrypt) {
    return loadDataLocal(key, defaultText, encrypt);
}

// Callers hold cacheMutex_ for as long as they use the reference. A new key gets an entry with
// both texts empty.
DataManager::Deciphered& DataManager::cached(std::string_view key) {
    auto found = cache_.find(key);
    if (found == cache_.end()) found = cache_.emplace(key, Deciphered{}).first;
    return found->second;
}

}  // namespace quorvane
