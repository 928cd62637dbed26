/*
 * Holds a directory for one game at a time, loads the saved values from it and later writes
 * commits into its live database. The constructor takes the lock before it reads anything. A live
 * file that passes its checks is copied to the good copy; a damaged one is set aside, and recover
 * falls back on that copy. While loading, only errors marked as damage lead to recovery, and
 * others go up to the caller.
 */
#include "engine/store/SaveDirectory.h"

#include <sys/file.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLiveFile = "save.db";
constexpr const char* kGoodCopy = "save.good.db";

/// SQLite's logs belong to their file: one that stayed behind would be played into the next.
constexpr const char* kFileAndLogs[] = {"", "-wal", "-journal"};

[[noreturn]] void fail(const std::string& why, SaveFailure failure = SaveFailure::other) {
    throw StoreError(StoreError::Cause::surroundings, why, failure);
}

[[noreturn]] void failWithErrno(const std::string& doing = {}) {
    // Kept at once, since building the message may itself change errno.
    const int error = errno;
    fail(doing.empty() ? std::generic_category().message(error)
                       : fmt::format("{}: {}", doing, std::generic_category().message(error)),
         saveFailureOf(error));
}

bool isThere(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool hasAnyPart(const std::string& file) {
    for (const char* suffix : kFileAndLogs)
        if (isThere(file + suffix)) return true;
    return false;
}

Descriptor makeDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) fail(error.message());
    return Descriptor::ofDirectory(path);
}

/// SQLite would take an empty file for a new one, and a read-only one without a word.
void requireOpenable(const std::string& file) {
    // Counts as damage, so that a live file that vanished beside a good copy is restored from it.
    if (!isThere(file)) throw StoreError(StoreError::Cause::damage, "it is gone");
    if (::access(file.c_str(), R_OK | W_OK) != 0) failWithErrno();
    std::error_code ignored;
    if (fs::file_size(file, ignored) == 0) throw StoreError(StoreError::Cause::damage, "it is empty");
}

void setAside(const std::string& file) {
    if (!hasAnyPart(file)) return;
    std::string name;
    // A number is free only when none of the three names is in use: a lone "save.db.damaged-1-wal"
    // is enough to move on to 2, or the renamed file would gain a log that is not its own.
    for (int number = 1; name.empty() || hasAnyPart(name); ++number) name = fmt::format("{}.damaged-{}", file, number);
    for (const char* suffix : kFileAndLogs)
        if (::rename((file + suffix).c_str(), (name + suffix).c_str()) != 0 && errno != ENOENT) failWithErrno();
    log::warning("the damaged file was set aside as {}", name);
}

bool writeImage(const std::string& file, const Preferences::Values& values) {
    return FileUtils::getInstance().writeFile(file, Database::imageOf(values));
}

}  // namespace

SaveDirectory::SaveDirectory(const std::string& path)
    : lock_(makeDirectory(path)), liveFile_(fs::absolute(path) / kLiveFile), goodCopy_(fs::absolute(path) / kGoodCopy) {
    if (!lock_ || ::access(path.c_str(), W_OK) != 0) failWithErrno();
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw StoreError(StoreError::Cause::taken, "another game is already running on it", SaveFailure::other);
        failWithErrno();
    }

    // With no file at all there is nothing to recover, and none is made until the first write.
    const bool isFirstStart = !hasAnyPart(liveFile_) && !isThere(goodCopy_);
    // After a recovery the good copy is left alone: it was either the source of the values or
    // unusable.
    if (isFirstStart || !readLiveFile()) return;
    if (!writeImage(goodCopy_, valuesAtStart_)) log::warning("cannot keep a copy of the saved game in {}", goodCopy_);
}

// Takes no lock, and answers with the first of the two files that reads through without an error.
std::optional<Preferences::Values> SaveDirectory::peek(const std::string& path) {
    for (const char* name : {kLiveFile, kGoodCopy}) {
        try {
            return Database::toPeekAt(fs::absolute(path) / name).read();
        } catch (const StoreError&) {
        }
    }
    return std::nullopt;
}

bool SaveDirectory::readLiveFile() {
    try {
        requireOpenable(liveFile_);
        valuesAtStart_ = database_.emplace(liveFile_).read();
        return true;
    } catch (const StoreError& error) {
        // A missing permission or a failing disk says nothing against the contents, so the file
        // must not be set aside for it.
        if (!error.isDamage()) throw;
        // Closes the connection before recover renames the file and its logs.
        database_.reset();
        recover(error.what());
        return false;
    }
}

bool SaveDirectory::readGoodCopy() {
    try {
        requireOpenable(goodCopy_);
        valuesAtStart_ = Database(goodCopy_).read();
        return true;
    } catch (const StoreError& error) {
        if (!error.isDamage()) throw;
        setAside(goodCopy_);
        return false;
    }
}

void SaveDirectory::recover(const std::string& fault) {
    // Comes before the live file is moved: if the copy cannot be read for a reason other than
    // damage, this throws and the live file keeps its name.
    const bool restored = readGoodCopy();
    log::warning("the saved game is damaged ({}); {}", fault,
                 restored ? "the last good copy takes its place" : "there is no good copy, so a new game begins");
    setAside(liveFile_);
    // On a full disk this fails, and the first commit tries again.
    if (restored) writeImage(liveFile_, valuesAtStart_);
}

void SaveDirectory::write(const Changes& changes) {
    if (!database_) {
        // Reached on a first start, with no values, or after a recovery, with the restored ones.
        // No commit has gone in yet, so writing the whole file anew loses nothing, even when an
        // earlier try got halfway.
        if (!writeImage(liveFile_, valuesAtStart_)) failWithErrno("cannot make " + liveFile_);
        database_.emplace(liveFile_);
    }
    database_->write(changes);
}

}  // namespace engine
