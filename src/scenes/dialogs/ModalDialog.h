#pragma once

#include <functional>
#include <string_view>

#include "engine/Fwd.h"

namespace quorvane {

/// What the main scene's dialogs have in common: a blackout that swallows taps, a frame in the middle of the screen
/// and a close button on the frame's corner. It is on the screen for as long as it lives.
class ModalDialog {
public:
    ModalDialog(engine::Node& scene, int z, std::string_view framePicture, std::function<void()> onClose);
    ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    /// The content goes on it.
    engine::Sprite& frame() const { return *frame_; }

    /// Grows the frame from nothing.
    void scaleIn();
    /// Shrinks it again; once, however often this is called.
    void scaleOut(std::function<void()> done);
    bool isClosing() const { return closing_; }
    /// Drops the frame from above the screen.
    void slideIn();
    void slideOut(std::function<void()> done);

private:
    engine::Handle<engine::Node> root_;
    engine::Handle<engine::Sprite> frame_;
    bool closing_ = false;
};

}  // namespace quorvane
