#pragma once

#include <string>

#include "desktop/platform/MethodTable.h"

// The desktop's methods, a file for each subject. What a desktop has no use for is left out, and so gives its default.
namespace quorvane::desktop {

void addAdMethods(MethodTable& table);
void addDeviceMethods(MethodTable& table, const std::string& country);
void addNotificationMethods(MethodTable& table);
void addShareMethods(MethodTable& table);
void addQuestionMethods(MethodTable& table);

}  // namespace quorvane::desktop
