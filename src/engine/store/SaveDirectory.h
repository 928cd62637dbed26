#pragma once

#include <optional>
#include <string>

#include "engine/files/Descriptor.h"
#include "engine/store/Database.h"

namespace engine {

/// The saved game on disk: the live file, its last good copy, and the lock that keeps a second game out.
/// Whatever fails throws a StoreError.
class SaveDirectory {
public:
    /// Locks the directory and reads the game, from the last good copy if it must.
    explicit SaveDirectory(const std::string& path);

    /// What a directory holds, read without locking it or writing a byte, from the last good copy if it must. None
    /// when neither file can be read.
    static std::optional<Preferences::Values> peek(const std::string& path);

    const Preferences::Values& valuesAtStart() const { return valuesAtStart_; }
    void write(const Changes& changes);

private:
    bool readLiveFile();
    bool readGoodCopy();
    void recover(const std::string& fault);

    Descriptor lock_;
    std::string liveFile_;
    std::string goodCopy_;
    Preferences::Values valuesAtStart_;
    /// None while the live file has yet to be made.
    std::optional<Database> database_;
};

}  // namespace engine
