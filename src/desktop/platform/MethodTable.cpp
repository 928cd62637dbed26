/*
 * Carries calls both ways between the bridge and the desktop's handlers. Once installed, the
 * platform answers every class name with the same table, so the game's calls arrive in call, and
 * the natives it registers are stored for invokeNative to find.
 */
#include "desktop/platform/MethodTable.h"

#include "bridge/CallbackNames.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

class TablePlatform final : public java::Platform {
public:
    explicit TablePlatform(std::shared_ptr<MethodTable> table) : table_(std::move(table)) {}

    std::shared_ptr<java::Object> instanceOf(const char*) override { return table_; }

    bool registerNatives(const char*, std::span<const java::Native> natives) override {
        table_->registerNatives(natives);
        return true;
    }

private:
    std::shared_ptr<MethodTable> table_;
};

}  // namespace

java::Value MethodTable::call(java::Method method, java::Arguments arguments) {
    const auto found = methods_.find(method.name);
    // A body takes its arguments by position and type without counting them, so the signatures
    // must agree before it runs.
    if (found == methods_.end() || found->second.signature != method.signature) return {};
    return found->second.body(arguments);
}

void MethodTable::registerNatives(std::span<const java::Native> natives) {
    for (const java::Native& native : natives) natives_[native.method.name] = native;
}

void MethodTable::answer(const std::string& name, bool yes) const {
    callNative("onCommonCallback", name, std::string(yes ? callbacks::kYes : callbacks::kNo));
}

void MethodTable::invokeNative(java::Method method, java::Arguments arguments) const {
    const auto found = natives_.find(method.name);
    // Wrapping one side in a string_view compares the characters; two plain pointers would compare
    // addresses.
    if (found != natives_.end() && std::string_view(found->second.method.signature) == method.signature)
        found->second.call(arguments);
}

void installMethodTable(std::shared_ptr<MethodTable> table) {
    java::Platform::install(std::make_unique<TablePlatform>(std::move(table)));
}

}  // namespace quorvane::desktop
