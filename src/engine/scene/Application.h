#pragma once

#include <string>

namespace engine {

/// The bits of the drawing surface that the game asks its host for.
struct SurfaceFormat {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0, samples = 0;
};

/// The language that the device is set to.
struct DeviceLocale {
    /// Lower case, such as "en", "ja" or "zh".
    std::string language = "en";
    /// Upper case, such as "JP"; may be empty.
    std::string country;
};

/// The game as its host sees it. The newest one alive is the instance.
class Application {
public:
    /// Null until the game's entry hook has made one.
    static Application* getInstance();
    static const DeviceLocale& getDeviceLocale();
    static void setDeviceLocale(DeviceLocale locale);

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Asked before the window is made.
    virtual SurfaceFormat surfaceFormat() const { return {}; }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
