#pragma once

#include <memory>

namespace engine {

/// Shared ownership of a node or a picture. A parent holds its children by handle.
template <class T>
using Handle = std::shared_ptr<T>;

}  // namespace engine
