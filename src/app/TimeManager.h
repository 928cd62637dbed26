#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

namespace quorvane {

/// A moment on the local calendar.
struct SmartTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    /// The same as the number yyyymmddHHMMSS.
    std::int64_t stamp = 0;

    bool operator==(const SmartTime&) const = default;
};

class TimeUpdateListener {
public:
    virtual void onTimeUpdated(SmartTime time) = 0;
    virtual void onTimeUpdateFailed() = 0;
    /// The whole seconds between the last pause and this resume.
    virtual void onSleepTimeUpdated(long long /*seconds*/) {}

protected:
    ~TimeUpdateListener() = default;
};

/// Takes the time from the device, or from a time server once one is set, and measures how long the game slept.
/// While a server request is in flight, further updates are dropped.
class TimeManager {
public:
    static TimeManager& getInstance();

    void pause();
    void resume();
    void updateTime(const std::string& tag);

    /// The server answers a GET with the yyyymmddHHMMSS number. Empty means the device's clock.
    void setServer(const std::string& address) { server_ = address; }
    void setTimeUpdateListener(TimeUpdateListener* listener) { listener_ = listener; }

    SmartTime getTime() const { return time_; }
    SmartTime getSleepTime() const { return sleepTime_; }
    bool isUpdatingTime() const { return updating_; }

    /// Whole seconds from `from` to `to`.
    static long long calculateSleepTime(const SmartTime& from, const SmartTime& to);
    /// All zeros for a stamp too early to be true.
    static SmartTime loadSmartTime(long long stamp);
    static SmartTime loadSmartTime(const std::tm& local);
    /// 0 for a text that is not a number.
    static long long stringToLong(std::string_view text);

private:
    void updateTimeFromLocal(const std::string& tag);
    void updateTimeFromServer(const std::string& tag);
    void onTimestampHttpRequestCompleted(const engine::HttpResponse& response);
    template <class Call>
    void postToListener(Call call);

    std::string server_;
    SmartTime time_, sleepTime_;
    bool updating_ = false;
    TimeUpdateListener* listener_ = nullptr;
};

}  // namespace quorvane
