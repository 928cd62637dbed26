#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Node.h"

namespace quorvane {

/// A grouped number, centred on the row's position, between optional signs. A row that would pass its width first
/// slides off centre and then shrinks. Its opacity passes to all of it.
class NumberRow : public engine::Node {
public:
    struct Style {
        std::string_view strip;
        engine::Size cell;
        /// Between the digits and a sign.
        float gap;
        float maxWidth;
    };

    static engine::Handle<NumberRow> create(const Style& style);
    explicit NumberRow(const Style& style);

    /// Costs next to nothing when the value is the same.
    void setValue(std::int64_t value);
    void setStrip(std::string_view strip);
    void setLeadingSign(std::string_view picture);
    void setTrailingSign(std::string_view picture);
    /// From the leading sign to the trailing one, unshrunk.
    float fullWidth() const;
    /// What it covers in its parent, as drawn.
    engine::Rect box() const;
    /// The width that it may take before it shrinks; it stays centred on its position while it fits.
    void setMaxWidth(float width);

private:
    void layOut();
    /// How far the digits and that sign reach from the digits' middle.
    float reach(const engine::Sprite& sign) const;

    float gap_, maxWidth_;
    std::optional<std::int64_t> value_;
    engine::Handle<engine::Node> content_;
    engine::Handle<engine::DigitLabel> digits_;
    engine::Handle<engine::Sprite> leading_, trailing_;
};

}  // namespace quorvane
