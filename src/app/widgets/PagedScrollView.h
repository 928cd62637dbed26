#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace quorvane {

/// A scroll view that can snap to whole pages, and that passes its touches on to other layers.
class PagedScrollView : public engine::ScrollView {
public:
    static engine::Handle<PagedScrollView> create(engine::Size viewSize = kDefaultSize,
                                                  engine::Handle<engine::Node> container = nullptr);
    using ScrollView::ScrollView;

    /// Starts afresh with the default size and an empty container.
    void init() { initWithViewSize(kDefaultSize, nullptr); }
    /// Counts the pages, so call it once the container has its size.
    void setDirection(Direction direction) override;

    /// Follows flicks and long drags even while snapping is off.
    int getPage() const { return page; }
    void setSnapEnable(bool enabled) { snapEnabled = enabled; }
    /// Glides to the current page, if snapping is on.
    void snapPage();
    /// The layer gets every touch that the view accepts. It is not owned, and must outlive the view's touches.
    void addTouchableLayer(engine::Node* layer) { touchableLayers.push_back(layer); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    static constexpr engine::Size kDefaultSize{200, 200};

    float along(engine::Vec2 vector) const;
    float pageExtent() const;
    /// -1, 0 or 1.
    int pageStep(const engine::Touch& touch) const;
    void turnPage(int step);

    engine::Vec2 touchStart;
    int page = 0;
    int pageCount = 0;
    bool snapEnabled = true;
    std::vector<engine::Node*> touchableLayers;
};

}  // namespace quorvane
