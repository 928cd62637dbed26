/*
 * Puts a VFS named "refusing" in front of SQLite's default one and makes it the default for as
 * long as a RefusingDisk lives. Opening a file lays out one block with our header first and the
 * system's file after it, and each later call goes through kMethods to the system's own method.
 * Only write() looks at the refusal set by refuseWrites(), and it does so before anything reaches
 * the disk.
 */
#include "support/RefusingDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>

namespace test {
namespace {

// The store writes on a thread of its own.
std::atomic<int> refusedCode{SQLITE_OK}, refusedError{0};

// Both are filled in by the first RefusingDisk and then stay, so a file that is still open when
// the object goes keeps a valid VFS.
sqlite3_vfs* systemDisk = nullptr;
sqlite3_vfs refusingDisk;

/// Ours in front, the system's own file behind it in the same block.
struct File {
    // Must stay the first member: SQLite knows the block as a sqlite3_file, and the casts between
    // the two rely on offset 0.
    sqlite3_file base;
};

// The system's file starts one File past ours, so with a header of 8 bytes it begins at byte 8 of
// the block.
sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(file) + 1);
}

const sqlite3_io_methods& realMethods(sqlite3_file* file) {
    return *real(file)->pMethods;
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // The code is read before the errno, and refuseWrites() stores them the other way round, so a
    // thread that sees a new code never pairs it with an older errno.
    if (const int code = refusedCode.load(); code != SQLITE_OK) {
        errno = refusedError.load();
        return code;
    }
    return realMethods(file).xWrite(real(file), data, amount, offset);
}

// The rest is passed on as it comes.
const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* file) { return realMethods(file).xClose(real(file)); },
    [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
        return realMethods(file).xRead(real(file), data, amount, offset);
    },
    write,
    [](sqlite3_file* file, sqlite3_int64 size) { return realMethods(file).xTruncate(real(file), size); },
    [](sqlite3_file* file, int flags) { return realMethods(file).xSync(real(file), flags); },
    [](sqlite3_file* file, sqlite3_int64* size) { return realMethods(file).xFileSize(real(file), size); },
    [](sqlite3_file* file, int lock) { return realMethods(file).xLock(real(file), lock); },
    [](sqlite3_file* file, int lock) { return realMethods(file).xUnlock(real(file), lock); },
    [](sqlite3_file* file, int* held) { return realMethods(file).xCheckReservedLock(real(file), held); },
    [](sqlite3_file* file, int operation, void* argument) {
        return realMethods(file).xFileControl(real(file), operation, argument);
    },
    [](sqlite3_file* file) { return realMethods(file).xSectorSize(real(file)); },
    [](sqlite3_file* file) { return realMethods(file).xDeviceCharacteristics(real(file)); },
    [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
        return realMethods(file).xShmMap(real(file), region, size, extend, memory);
    },
    [](sqlite3_file* file, int offset, int count, int flags) {
        return realMethods(file).xShmLock(real(file), offset, count, flags);
    },
    [](sqlite3_file* file) { realMethods(file).xShmBarrier(real(file)); },
    [](sqlite3_file* file, int remove) { return realMethods(file).xShmUnmap(real(file), remove); },
    [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
        return realMethods(file).xFetch(real(file), offset, amount, memory);
    },
    [](sqlite3_file* file, sqlite3_int64 offset, void* memory) {
        return realMethods(file).xUnfetch(real(file), offset, memory);
    },
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // The system's open gets its own VFS and only the part of the block behind our header, so it
    // cannot overwrite `base`.
    const int code = systemDisk->xOpen(systemDisk, name, real(file), flags, outFlags);
    // A file that failed to open may still need closing, and then has methods of its own.
    file->pMethods = real(file)->pMethods != nullptr ? &kMethods : nullptr;
    return code;
}

}  // namespace

RefusingDisk::RefusingDisk() {
    if (systemDisk == nullptr) {
        // Looked up once. With the refusing VFS as the default, a second lookup would find that
        // one, and open() would call itself without end.
        systemDisk = sqlite3_vfs_find(nullptr);
        refusingDisk = *systemDisk;
        refusingDisk.zName = "refusing";
        // SQLite allocates this many bytes for a file, so both parts must be counted: 8 of ours
        // and 120 of the system's would make 128.
        refusingDisk.szOsFile = static_cast<int>(sizeof(File)) + systemDisk->szOsFile;
        refusingDisk.xOpen = open;
    }
    sqlite3_vfs_register(&refusingDisk, 1);
}

RefusingDisk::~RefusingDisk() {
    // Files opened earlier still write through here after the default is changed back, so the
    // refusal has to end too.
    acceptWrites();
    sqlite3_vfs_register(systemDisk, 1);
}

void RefusingDisk::refuseWrites(int code, int systemError) {
    refusedError = systemError;
    refusedCode = code;
}

}  // namespace test
