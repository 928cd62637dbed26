/*
 * Keeps a widget's size and its renderer in step. Every change of size or mode runs through
 * `setContentSize`, which notifies the subclass and then lets it fit the renderer.
 */
#include "engine/ui/FittedWidget.h"

namespace engine {

void FittedWidget::setContentSize(Size size) {
    customSize_ = size;
    // The qualified call sets the node's size without coming back into this override.
    Node::setContentSize(ignoresSize_ ? getVirtualRendererSize() : size);
    onSizeChanged();
    adaptRenderers();
}

void FittedWidget::ignoreContentAdaptWithSize(bool ignore) {
    ignoresSize_ = ignore;
    setContentSize(customSize_);
}

void FittedWidget::refit() {
    setContentSize(ignoresSize_ ? getVirtualRendererSize() : customSize_);
}

Handle<FittedWidget> FittedWidget::clone() const {
    auto copy = createCloneInstance();
    copy->setPosition(getPosition());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setScale(getScaleX(), getScaleY());
    copy->setRotation(getRotation());
    copy->setTag(getTag());
    copy->setVisible(isVisible());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    copy->setEnabled(isEnabled());
    copy->setTouchMode(getTouchMode());
    // Has to precede the next call, which applies the remembered size in the copied mode.
    copy->customSize_ = customSize_;
    copy->ignoreContentAdaptWithSize(ignoresSize_);
    copy->copySpecialProperties(*this);
    return copy;
}

}  // namespace engine
