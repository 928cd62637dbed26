#pragma once

#include <sqlite3.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Owned.h"
#include "engine/store/Preferences.h"

namespace engine {

/// New values by key; none for a key that was removed.
using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

class StoreError : public std::runtime_error {
public:
    /// Whether the file's contents are at fault, or what lies around it: the disk, the permissions, or another game
    /// that holds the directory.
    enum class Cause { damage, surroundings, taken };

    StoreError(Cause cause, const std::string& message, SaveFailure failure = SaveFailure::other)
        : runtime_error(message), cause_(cause), failure_(failure) {}
    bool isDamage() const { return cause_ == Cause::damage; }
    bool isTaken() const { return cause_ == Cause::taken; }
    /// What a player would be told of it.
    SaveFailure failure() const { return failure_; }

private:
    Cause cause_;
    SaveFailure failure_;
};

/// What a player would be told of a system call that failed with `error`, an errno.
SaveFailure saveFailureOf(int error);

/// One SQLite file of keys and values. Whatever fails throws a StoreError.
class Database {
public:
    /// The bytes of a new file that holds `values`.
    static std::string imageOf(const Preferences::Values& values);

    /// Opens an existing file, which stays as it is until something is written.
    explicit Database(const std::string& path);
    /// Opens an existing file only to read it, without locking it against the game that may own it and, unless a crash
    /// left a log beside it, without making a file. In a folder that may not be written, such a log is not read.
    static Database toPeekAt(const std::string& path);

    /// Reads everything, and checks the file and every value on the way.
    Preferences::Values read();
    /// One transaction.
    void write(const Changes& changes);

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    Database() = default;
    void open(const std::string& path, int flags);
    void beginWriting();
    void apply(const Changes& changes);
    Statement prepare(const char* sql);
    /// True when the statement has produced a row.
    bool step(const Statement& statement);
    void execute(const char* sql);
    void check(int code);

    Owned<sqlite3, sqlite3_close> connection_;
    bool writing_ = false;
    bool peeking_ = false;
};

}  // namespace engine
