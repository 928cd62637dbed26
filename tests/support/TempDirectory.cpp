/*
 * Makes the directory with mkdtemp, which fills in the X's of the name in place, and removes it
 * without reporting errors, as a destructor must not throw.
 */
#include "support/TempDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace test {

TempDirectory::TempDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "quorvane-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
