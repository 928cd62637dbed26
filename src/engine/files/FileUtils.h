#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds assets by name, and reads and writes whole files. Any thread.
class FileUtils {
public:
    static FileUtils& getInstance();

    void setAssetRoot(const std::string& path);
    /// Ends with a slash, unless it was never set.
    std::string assetRoot() const;
    void setWritablePath(const std::string& path);
    /// Where the game may keep files. Ends with a slash, unless it was never set.
    std::string getWritablePath() const;

    /// `directory` is absolute or lies under the asset root. One that is already listed only changes its place.
    void addSearchPath(const std::string& directory, bool front = false);
    void removeSearchPath(const std::string& directory);
    /// Changes whenever a name may have come to mean another file, so that caches know when to look again.
    unsigned searchGeneration() const { return generation_.load(std::memory_order_relaxed); }

    /// Looks in the search paths in order, then in the asset root; an absolute name stands as it is.
    /// Empty when there is no such file, or when an asset's name tries to climb out with "..".
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    /// The file's bytes, text or not; empty when it cannot be read.
    std::string readText(const std::string& name) const;
    /// Replaces the file whole or not at all, making its directories. A relative path lies under the writable path.
    /// On failure errno says why.
    bool writeFile(const std::string& path, std::string_view bytes) const;

private:
    std::string search(const std::string& name) const;
    void forgetLookups();

    mutable std::mutex mutex_;
    std::string assetRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> lookups_;
    std::atomic<unsigned> generation_ = 0;
};

}  // namespace engine
