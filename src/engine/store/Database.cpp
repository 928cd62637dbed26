#include "engine/store/Database.h"

#include <fmt/core.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

// A commit writes whole pages, and most commits change one short value.
constexpr const char* kSchema =
    "PRAGMA page_size = 1024;"
    "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL, checksum INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT key, value, checksum FROM preferences";
constexpr const char* kUpsert =
    "INSERT INTO preferences VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE SET value = ?2, checksum = ?3";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";

/// FNV-1a. SQLite checks the structure of its pages, but not the bytes of a value.
std::int64_t checksum(std::string_view key, std::string_view value) {
    constexpr std::uint32_t kOffsetBasis = 2166136261U;
    constexpr std::uint32_t kPrime = 16777619U;
    std::uint32_t hash = kOffsetBasis;
    for (const std::string_view text : {key, std::string_view("="), value})
        for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    return hash;
}

StoreError::Cause causeOf(int code) {
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_PERM: return StoreError::Cause::surroundings;
        default: return StoreError::Cause::damage;
    }
}

/// SQLite names a full disk and a read-only file itself; for the rest, the system's own error tells.
SaveFailure saveFailureOfCode(int code, int systemError) {
    switch (code & 0xff) {
        case SQLITE_FULL: return SaveFailure::noSpace;
        case SQLITE_PERM:
        case SQLITE_READONLY: return SaveFailure::noPermission;
        default: return saveFailureOf(systemError);
    }
}

void requireSound(bool sound, const char* fault) {
    if (!sound) throw StoreError(StoreError::Cause::damage, fault);
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes != nullptr ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

/// A file's name as SQLite reads it with options, which its own marks would end.
std::string uriOf(std::string_view path, std::string_view options) {
    std::string uri = "file:";
    for (const char letter : path) {
        if (letter == '%' || letter == '?' || letter == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        } else {
            uri += letter;
        }
    }
    return fmt::format("{}?{}", uri, options);
}

int bindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SaveFailure saveFailureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveFailure::noSpace;  // a file at its size limit takes no more, as on a full disk
        case EACCES:
        case EPERM:
        case EROFS: return SaveFailure::noPermission;
        default: return SaveFailure::other;
    }
}

std::string Database::imageOf(const Preferences::Values& values) {
    Database draft(":memory:");
    draft.execute(kSchema);
    draft.write({values.begin(), values.end()});

    sqlite3_int64 size = 0;
    const Owned<unsigned char, sqlite3_free> bytes(sqlite3_serialize(draft.connection_.get(), "main", &size, 0));
    if (!bytes) throw StoreError(StoreError::Cause::surroundings, "out of memory");
    return {bytes.get(), bytes.get() + size};
}

Database::Database(const std::string& path) {
    open(path, SQLITE_OPEN_READWRITE);
    // The log's index then lives in memory, so that a full disk can still be read.
    execute("PRAGMA locking_mode = EXCLUSIVE");
}

Database Database::toPeekAt(const std::string& path) {
    Database database;
    database.peeking_ = true;
    // Without a log, all is in the file, and it is read with no lock and no file made beside it. A log that a crash
    // left holds the last commits, and reading it takes an index beside it, which a folder that may not be written
    // cannot take: there the file is read as it stands.
    if (::access((path + "-wal").c_str(), F_OK) == 0) {
        try {
            database.open(uriOf(path, "mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            database.execute("PRAGMA schema_version");  // a log that cannot be read shows only at the first read
            return database;
        } catch (const StoreError&) {
        }
    }
    database.open(uriOf(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return database;
}

void Database::open(const std::string& path, int flags) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
    connection_.reset(connection);
    check(code);
    // Closing must not fold the log into a file that may turn out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

Preferences::Values Database::read() {
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    requireSound(step(verdict) && textAt(verdict.get(), 0) == "ok", "its pages do not fit together");
    requireSound(peeking_ || sqlite3_db_readonly(connection_.get(), "main") == 0, "its header forbids writing");
    prepare(kUpsert);  // fails when the table is no longer the one we made

    Preferences::Values values;
    for (const Statement row = prepare(kSelect); step(row);) {
        std::string key = textAt(row.get(), 0);
        std::string value = textAt(row.get(), 1);
        requireSound(sqlite3_column_int64(row.get(), 2) == checksum(key, value), "a value has changed by itself");
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

void Database::write(const Changes& changes) {
    errno = 0;  // so that a failure is told by its own cause, and not by an older one
    if (!writing_) beginWriting();
    try {
        execute("BEGIN");
        apply(changes);
        execute("COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::beginWriting() {
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    writing_ = true;
}

void Database::apply(const Changes& changes) {
    const Statement upsert = prepare(kUpsert);
    const Statement removal = prepare(kDelete);
    for (const auto& [key, value] : changes) {
        const Statement& statement = value ? upsert : removal;
        check(bindText(statement.get(), 1, key));
        if (value) {
            check(bindText(statement.get(), 2, *value));
            check(sqlite3_bind_int64(statement.get(), 3, checksum(key, *value)));
        }
        step(statement);
        check(sqlite3_reset(statement.get()));
    }
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool Database::step(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) check(code);
    return code == SQLITE_ROW;
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::check(int code) {
    if (code == SQLITE_OK) return;
    // SQLite keeps the system's error for only some of its failures; a write that failed leaves it in errno.
    const int systemError = sqlite3_system_errno(connection_.get());
    throw StoreError(causeOf(code), sqlite3_errstr(code), saveFailureOfCode(code, systemError ? systemError : errno));
}

}  // namespace engine
