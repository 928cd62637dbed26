#pragma once

#include <memory>

#include "desktop/platform/MethodTable.h"

namespace test {

/// Installs a platform's class without any method; the test adds those that it needs.
inline quorvane::desktop::MethodTable& installFakePlatform() {
    const auto table = std::make_shared<quorvane::desktop::MethodTable>();
    quorvane::desktop::installMethodTable(table);
    return *table;
}

}  // namespace test
