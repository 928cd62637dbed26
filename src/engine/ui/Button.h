#pragma once

#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

/// A picture to tap. One without a pressed picture grows a little under the finger instead.
class Button : public Widget {
public:
    static Handle<Button> create(std::string_view normal, std::string_view pressed = {},
                                 std::string_view disabled = {});
    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    /// An empty path falls back on the normal picture.
    void loadTextures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void setPictures(Handle<Picture> normal, Handle<Picture> pressed = nullptr, Handle<Picture> disabled = nullptr);

    /// What is added to the picture's scale while it is pressed; 0.1 at first.
    void setZoomScale(float zoom) { zoomScale_ = zoom; }
    float getZoomScale() const { return zoomScale_; }
    /// Does not zoom even without a pressed picture.
    void disablePressedZoom() { zooms_ = false; }
    /// Null when there is none.
    const Handle<Picture>& getNormalPicture() const { return normal_; }
    /// The child that shows the picture.
    Sprite& getRenderer() const { return *renderer_; }

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void showPicture(const Handle<Picture>& picture, float scale);

    Handle<Sprite> renderer_;
    Handle<Picture> normal_, pressed_, disabled_;
    float zoomScale_ = 0.1f;
    bool zooms_ = true;
};

}  // namespace engine
