/*
 * Keeps one table from class names to the functions that make the widgets.
 */
#include "engine/ui/WidgetFactory.h"

namespace engine {

WidgetFactory& WidgetFactory::getInstance() {
    // Built on first use, so registration during static initialisation finds it ready.
    static WidgetFactory factory;
    return factory;
}

bool WidgetFactory::registerType(std::string className, Creator creator) {
    return creators_.try_emplace(std::move(className), std::move(creator)).second;
}

Handle<Widget> WidgetFactory::create(std::string_view className) const {
    const auto found = creators_.find(className);
    return found != creators_.end() ? found->second() : nullptr;
}

}  // namespace engine
