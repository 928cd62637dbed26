/*
 * Serves reads and writes from memory under one mutex, and works out from saved_ what the disk
 * still lacks. A setter records a key's old value there at its first change; endFrame, once enough
 * game time has gathered, or one of the commit calls compares the old values with the current ones
 * and hands the differences to the CommitThread. open and peek close the previous directory first.
 * The mutex is not recursive, so code that holds it must use current and not find.
 */
#include "engine/store/Preferences.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

#include "engine/base/Countdown.h"
#include "engine/store/CommitThread.h"
#include "engine/store/SaveDirectory.h"

namespace engine {
namespace {

/// How long changes gather before they are committed: the disk then still has 0.2 s of the half second we promise.
constexpr double kGatherSeconds = 0.3;

// The whole text has to be the number: "12" gives 12, while "12px", " 12", an empty text or a
// number too large for T gives the fallback.
template <class T>
T numberOr(const std::string& text, T fallback) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? number : fallback;
}

/// The names by which a host tells a player why the directory cannot be used.
std::string causeOf(const StoreError& error) {
    if (error.isTaken()) return "taken";
    switch (error.failure()) {
        case SaveFailure::noSpace: return "noSpace";
        case SaveFailure::noPermission: return "noPermission";
        default: return {};
    }
}

}  // namespace

Preferences& Preferences::getInstance() {
    static Preferences preferences;
    return preferences;
}

Preferences::Preferences() = default;

Preferences::~Preferences() {
    close();
}

Outcome Preferences::open(const std::string& directory) {
    close();
    try {
        // Built before the lock is taken, because it reads the disk and may throw. A failure
        // leaves the store as close left it: empty, and working in memory alone.
        auto committer = std::make_shared<CommitThread>(directory);
        const std::scoped_lock lock(mutex_);
        values_ = committer->valuesAtStart();
        committer_ = std::move(committer);
        return {};
    } catch (const StoreError& error) {
        return {fmt::format("cannot use the data directory {}: {}", directory, error.what()),
                {"dataDirectory", directory, causeOf(error), error.what()}};
    }
}

bool Preferences::peek(const std::string& directory) {
    close();
    auto values = SaveDirectory::peek(directory);
    const std::scoped_lock lock(mutex_);
    // No committer is set, so later changes stay in memory.
    values_ = values ? std::move(*values) : Values();
    return values.has_value();
}

SaveFailure Preferences::close() {
    // The failure has to be asked for before the reset below, since without a committer
    // saveFailure answers none.
    const SaveFailure failure = commitNow() ? SaveFailure::none : saveFailure();
    const std::scoped_lock lock(mutex_);
    committer_.reset();
    values_.clear();
    saved_.clear();
    return failure;
}

std::optional<std::string> Preferences::find(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    return current(key);
}

std::optional<std::string> Preferences::current(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry != values_.end() ? std::optional(entry->second) : std::nullopt;
}

Preferences::Values Preferences::all() const {
    const std::scoped_lock lock(mutex_);
    return values_;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(std::string(fallback));
}

bool Preferences::getBool(std::string_view key, bool fallback) const {
    // An absent key reads as an empty text, which matches neither word and so ends at the
    // fallback.
    const std::string text = getString(key);
    if (text == "true" || text == "1") return true;
    return text == "false" || text == "0" ? false : fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return numberOr(getString(key), fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return numberOr(getString(key), fallback);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(mutex_);
    const auto entry = values_.find(key);
    if (entry == values_.end()) {
        rememberSaved(key, std::nullopt);
        values_.emplace(key, value);
    } else if (entry->second != value) {
        rememberSaved(key, std::exchange(entry->second, value));
    }
}

void Preferences::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Preferences::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Preferences::setFloat(std::string_view key, float value) {
    // fmt writes the shortest digits that read back as the same float, so 0.1f is kept as "0.1"
    // and getFloat returns it unchanged.
    setString(key, fmt::format("{}", value));
}

void Preferences::remove(std::string_view key) {
    const std::scoped_lock lock(mutex_);
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    rememberSaved(key, std::move(entry->second));
    values_.erase(entry);
}

void Preferences::rememberSaved(std::string_view key, std::optional<std::string> value) {
    // Only the first write since the last commit counts. When 5 becomes 6 and then 7, the entry
    // stays 5; should the value return to 5, the comparison at commit time finds nothing to send.
    if (!saved_.contains(key)) saved_.emplace(key, std::move(value));
}

void Preferences::endFrame(float dt) {
    const std::scoped_lock lock(mutex_);
    if (saved_.empty()) return;
    // Time runs from the first unsaved change and later writes do not restart it, so a key that
    // changes on every frame cannot put off the commit.
    unsavedSeconds_ += dt;
    if (unsavedSeconds_ + kTimeSlack >= kGatherSeconds) submitChanges();
}

void Preferences::commitAtOnce(std::initializer_list<std::string_view> keys) {
    const std::scoped_lock lock(mutex_);
    Changes changes;
    for (const std::string_view key : keys) {
        const auto entry = saved_.find(key);
        if (entry == saved_.end()) continue;
        if (auto now = current(key); now != entry->second) changes.emplace(key, std::move(now));
        // The key is settled even when its value ended up unchanged; left here, it would be
        // compared again in the next general commit.
        saved_.erase(entry);
    }
    // Other keys that still wait keep the time they have gathered, so committing one key does not
    // delay them.
    if (saved_.empty()) unsavedSeconds_ = 0;
    submit(std::move(changes));
}

void Preferences::commitWritten() {
    const std::scoped_lock lock(mutex_);
    submitChanges();
}

void Preferences::submitChanges() {
    Changes changes;
    for (const auto& [key, before] : saved_) {
        if (auto now = current(key); now != before) changes.emplace(key, std::move(now));
    }
    saved_.clear();
    unsavedSeconds_ = 0;
    submit(std::move(changes));
}

void Preferences::submit(Changes changes) {
    if (changes.empty()) return;
    // Counted before looking for a committer, so the count is the same when the store works in
    // memory alone.
    ++commitCount_;
    if (committer_) committer_->submit(std::move(changes));
}

bool Preferences::commitNow() {
    {
        const std::scoped_lock lock(mutex_);
        submitChanges();
    }
    // The lock is released by now: committer takes it itself, and other threads can go on reading
    // and writing values while drain waits for the disk.
    const auto thread = committer();
    return !thread || thread->drain();
}

void Preferences::waitForDueCommits() {
    if (const auto thread = committer()) thread->drain();
}

std::int64_t Preferences::commitCount() const {
    const std::scoped_lock lock(mutex_);
    return commitCount_;
}

SaveFailure Preferences::saveFailure() const {
    const auto thread = committer();
    return thread ? thread->failure() : SaveFailure::none;
}

// The caller gets a share of its own, which keeps the thread object alive through a drain even if
// close drops committer_ meanwhile.
std::shared_ptr<CommitThread> Preferences::committer() const {
    const std::scoped_lock lock(mutex_);
    return committer_;
}

}  // namespace engine
