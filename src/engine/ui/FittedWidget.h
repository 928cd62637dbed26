#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// A widget around one renderer. It either takes the renderer's size, as it does at first, or keeps a size of its own
/// and fits the renderer to that.
class FittedWidget : public Widget {
public:
    virtual void init() { initRenderer(); }
    virtual std::string getDescription() const = 0;
    virtual Node& getVirtualRenderer() const = 0;
    virtual Size getVirtualRendererSize() const = 0;

    /// While the content size is ignored, this is only remembered.
    void setContentSize(Size size) override;
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoresSize_; }

    /// A widget of the same class, place and looks, without the children and the listener.
    Handle<FittedWidget> clone() const;

protected:
    virtual void initRenderer() = 0;
    virtual void onSizeChanged() {}
    /// Follows every `onSizeChanged`.
    virtual void adaptRenderers() = 0;
    virtual Handle<FittedWidget> createCloneInstance() const = 0;
    virtual void copySpecialProperties(const Widget& model) = 0;

    /// For when the renderer's size may have changed.
    void refit();

private:
    Size customSize_;
    bool ignoresSize_ = true;
};

}  // namespace engine
