/*
 * Holds the process-wide pointer to the application constructed last, and the device's locale.
 */
#include "engine/scene/Application.h"

#include <utility>

namespace engine {
namespace {

Application* instance = nullptr;
DeviceLocale deviceLocale;

}  // namespace

Application* Application::getInstance() {
    return instance;
}

const DeviceLocale& Application::getDeviceLocale() {
    return deviceLocale;
}

void Application::setDeviceLocale(DeviceLocale locale) {
    deviceLocale = std::move(locale);
}

Application::Application() {
    instance = this;
}

Application::~Application() {
    // An older application may be destroyed after a newer one took its place, and must not clear
    // the newer one's pointer.
    if (instance == this) instance = nullptr;
}

}  // namespace engine
