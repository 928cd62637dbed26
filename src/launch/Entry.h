#pragma once

/// The library's entry: makes the application object, in place of any earlier one.
/// The host calls it once and then drives `engine::Application::getInstance()`.
extern "C" void quorvaneMain();
