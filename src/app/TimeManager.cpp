/*
 * Turns the device's clock or a server's stamp into calendar fields, and works out the seconds
 * between a pause and the next resume. Both are ordinary updates told apart by their tags: a pause
 * only records its moment, while a resume reports the time slept and then the time itself. The
 * device's clock answers on the spot; a server answers later, and the tag is read back from its
 * request.
 */
#include "app/TimeManager.h"

#include "app/NumberText.h"
#include "engine/base/Clock.h"
#include "engine/base/Saturate.h"
#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kPauseTag = "pause";
constexpr const char* kResumeTag = "resume";
constexpr int kBaseYear = 1900;
/// No server can truthfully answer anything earlier.
constexpr long long kEarliestStamp = 20171013185201;

std::time_t momentOf(const SmartTime& time) {
    std::tm fields = wallclock::localNow();  // for today's daylight-saving flag
    fields.tm_year = time.year - kBaseYear;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    return std::mktime(&fields);
}

}  // namespace

TimeManager& TimeManager::getInstance() {
    static TimeManager instance;
    return instance;
}

void TimeManager::pause() {
    updateTime(kPauseTag);
}

void TimeManager::resume() {
    updateTime(kResumeTag);
}

void TimeManager::updateTime(const std::string& tag) {
    if (updating_) return;
    if (server_.empty()) {
        updateTimeFromLocal(tag);
    } else {
        updateTimeFromServer(tag);
    }
}

void TimeManager::updateTimeFromLocal(const std::string& tag) {
    const SmartTime now = loadSmartTime(wallclock::localNow());
    if (tag == kPauseTag) {
        sleepTime_ = now;
        return;
    }
    time_ = now;
    if (listener_ && tag == kResumeTag) listener_->onSleepTimeUpdated(calculateSleepTime(sleepTime_, time_));
    if (listener_) listener_->onTimeUpdated(time_);
}

void TimeManager::updateTimeFromServer(const std::string& tag) {
    updating_ = true;
    HttpClient::getInstance().send({.url = server_, .tag = tag},
                                   [this](const HttpResponse& response) { onTimestampHttpRequestCompleted(response); });
}

template <class Call>
void TimeManager::postToListener(Call call) {
    // Tested here and again when the posted call runs, because the listener may be taken away in
    // between.
    if (!listener_) return;
    Scheduler::getInstance().post([this, call] {
        if (listener_) call(*listener_);
    });
}

void TimeManager::onTimestampHttpRequestCompleted(const HttpResponse& response) {
    // Cleared before the result is looked at, so a failed request does not block later updates.
    updating_ = false;
    if (!response.succeeded) {
        postToListener([](TimeUpdateListener& listener) { listener.onTimeUpdateFailed(); });
        return;
    }
    const SmartTime reported = loadSmartTime(stringToLong(response.data));
    if (response.request.tag == kPauseTag) {
        sleepTime_ = reported;
        return;
    }
    time_ = reported;
    if (response.request.tag == kResumeTag) {
        // Worked out now and captured by value, so a later pause cannot change the figure before
        // the listener gets it.
        const long long slept = calculateSleepTime(sleepTime_, time_);
        postToListener([slept](TimeUpdateListener& listener) { listener.onSleepTimeUpdated(slept); });
    }
    postToListener([this](TimeUpdateListener& listener) { listener.onTimeUpdated(time_); });
}

long long TimeManager::calculateSleepTime(const SmartTime& from, const SmartTime& to) {
    // Goes through real moments because stamps cannot be subtracted: 20240229235959 and
    // 20240301000000 are one second apart.
    return momentOf(to) - momentOf(from);
}

SmartTime TimeManager::loadSmartTime(long long stamp) {
    if (stamp < kEarliestStamp) return {};
    SmartTime time{.stamp = stamp};
    // Peels two digits at a time off the right end: 20240229123456 gives second 56, minute 34,
    // hour 12, day 29 and month 2, which leaves 2024 as the year.
    for (int* field : {&time.second, &time.minute, &time.hour, &time.day, &time.month}) {
        *field = static_cast<int>(stamp % 100);
        stamp /= 100;
    }
    time.year = static_cast<int>(stamp);
    return time;
}

SmartTime TimeManager::loadSmartTime(const std::tm& local) {
    SmartTime time{
        local.tm_year + kBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    for (const int field : {time.year, time.month, time.day, time.hour, time.minute, time.second}) {
        // Each step makes room for two digits: 2024, then 202402, then 20240229.
        time.stamp = time.stamp * 100 + field;
    }
    return time;
}

long long TimeManager::stringToLong(std::string_view text) {
    // A stamp of fourteen digits is below 2^53, so passing through a double loses nothing.
    return saturate(numbers::parseDouble(text).value_or(0));
}

}  // namespace quorvane
