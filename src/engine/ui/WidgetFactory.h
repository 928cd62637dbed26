#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

/// Makes widgets by the name of their class, for layouts that are data. A class may register while its library loads.
class WidgetFactory {
public:
    using Creator = std::function<Handle<Widget>()>;

    static WidgetFactory& getInstance();

    /// False, and nothing changes, when the name is taken.
    bool registerType(std::string className, Creator creator);
    /// Null for a name that nothing has registered.
    Handle<Widget> create(std::string_view className) const;

private:
    std::map<std::string, Creator, std::less<>> creators_;
};

}  // namespace engine
