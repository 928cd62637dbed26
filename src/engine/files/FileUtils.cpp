/*
 * Resolves asset names to paths and reads and writes whole files, with its paths and lookup cache
 * behind one mutex. Relative names go through the cache, which a miss fills by probing the search
 * paths and then the asset root. A change to the root or the search paths empties that cache and
 * raises the generation. Writing bypasses the lookup and replaces its target by renaming a
 * finished draft over it.
 */
#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/files/Descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Empty stays empty rather than becoming "/", which would mean the root of the file system. "res"
// becomes "res/", and "res/" is left alone.
std::string withSlash(const std::string& directory) {
    return directory.empty() || directory.ends_with('/') ? directory : directory + '/';
}

std::string absoluteDirectory(const std::string& path) {
    std::error_code ignored;
    return withSlash(fs::absolute(path, ignored).string());
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// Compares whole steps of the path, so "a/../b" is caught while "a..b" passes.
bool climbsOut(const fs::path& name) {
    return std::any_of(name.begin(), name.end(), [](const fs::path& step) { return step == ".."; });
}

// One write may take fewer bytes than offered: if 4 of 10 are taken, the loop goes on with the
// other 6. An interrupted call is simply repeated.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils files;
    return files;
}

void FileUtils::setAssetRoot(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    assetRoot_ = absoluteDirectory(path);
    forgetLookups();
}

std::string FileUtils::assetRoot() const {
    const std::scoped_lock lock(mutex_);
    return assetRoot_;
}

void FileUtils::setWritablePath(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    writablePath_ = absoluteDirectory(path);
}

std::string FileUtils::getWritablePath() const {
    const std::scoped_lock lock(mutex_);
    return writablePath_;
}

void FileUtils::addSearchPath(const std::string& directory, bool front) {
    const std::scoped_lock lock(mutex_);
    // Removing the entry first keeps each directory listed once, and the added slash makes "res"
    // and "res/" the same entry.
    std::erase(searchPaths_, withSlash(directory));
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), withSlash(directory));
    forgetLookups();
}

void FileUtils::removeSearchPath(const std::string& directory) {
    const std::scoped_lock lock(mutex_);
    if (std::erase(searchPaths_, withSlash(directory)) > 0) forgetLookups();
}

// Callers hold the mutex. The counter is atomic because searchGeneration reads it without locking.
void FileUtils::forgetLookups() {
    lookups_.clear();
    ++generation_;
}

std::string FileUtils::fullPath(const std::string& name) const {
    // Files outside the assets come and go, so they are never cached.
    if (name.starts_with('/')) return isFile(name) ? name : std::string();

    const std::scoped_lock lock(mutex_);
    // A new name starts with an empty path, so a failed search is remembered too, until the
    // lookups are forgotten.
    const auto [lookup, isNew] = lookups_.try_emplace(name);
    if (isNew) lookup->second = search(name);
    return lookup->second;
}

// Runs with the mutex already held by fullPath. An absolute search directory replaces the asset
// root when the two are joined.
std::string FileUtils::search(const std::string& name) const {
    if (climbsOut(name)) return {};
    for (const std::string& directory : searchPaths_)
        if (const fs::path path = fs::path(assetRoot_) / directory / name; isFile(path)) return path;
    return isFile(assetRoot_ + name) ? assetRoot_ + name : std::string();
}

std::string FileUtils::readText(const std::string& name) const {
    const std::ifstream file(fullPath(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool FileUtils::writeFile(const std::string& path, std::string_view bytes) const {
    // An absolute path replaces the writable path here instead of being appended to it.
    const fs::path target = fs::path(getWritablePath()) / path;
    std::error_code ignored;
    fs::create_directories(target.parent_path(), ignored);

    // The draft lies beside its target so that the rename stays within one file system. mkostemp
    // overwrites the X's in place, so afterwards this string names the real file.
    std::string draft = target.string() + ".XXXXXX";
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
    if (!file) return false;
    // The bytes are synced before the rename, so that the final name does not come to stand for
    // data still unwritten after a crash.
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || ::rename(draft.c_str(), target.c_str()) != 0) {
        // Removing the draft may change errno, which the caller reads for the reason.
        const int error = errno;
        fs::remove(draft, ignored);
        errno = error;
        return false;
    }
    // Syncing the directory makes the rename itself durable. Its outcome does not affect the
    // result, as the file is already replaced.
    if (const Descriptor directory = Descriptor::ofDirectory(target.parent_path())) ::fsync(directory.get());
    return true;
}

}  // namespace engine
