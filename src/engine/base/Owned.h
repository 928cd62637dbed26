#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Sole ownership of a C library's object: `Owned<sqlite3, sqlite3_close>`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace engine
