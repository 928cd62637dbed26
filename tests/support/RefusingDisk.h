#pragma once

namespace test {

/// While it lives, the files that SQLite opens from then on go through the system's own access, except that a write
/// fails as it is told to: so a test can meet the full disk and the file that may not be written, which a size limit
/// cannot show. SQLite's faults are its result codes, such as SQLITE_FULL; the system's are errno values.
class RefusingDisk {
public:
    RefusingDisk();
    ~RefusingDisk();
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    /// Every write fails from now on with `code`, and leaves `systemError` in errno, as the system's call would.
    void refuseWrites(int code, int systemError);
    void acceptWrites() { refuseWrites(0, 0); }
};

}  // namespace test
