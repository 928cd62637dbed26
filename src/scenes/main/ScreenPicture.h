#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/base/Geometry.h"

namespace quorvane {

/// What stands over the field in one frame, taken once the field and the boss's frame have moved, and read by every
/// rule that hides a part, lets it wait or moves it: one answer to what gives way to what, the same whichever order
/// the parts were gathered in. Boxes are on the screen, in design points.
class ScreenPicture {
public:
    /// Pinned parts stay where they are over the field and give way; open parts are the field's own that are used
    /// there, and always show; floating parts drift and wait unseen, each by its owner, while they would meet a part.
    enum class Layer { pinned, open, floating };

    enum class Part : std::uint8_t {
        // Pinned.
        header,
        /// The header's copy of the boss's hit points, counted where it waits while hidden.
        hitPointsCopy,
        record,
        screenshot,
        sound,
        /// On the record and screenshot buttons' corners, at their largest.
        newSticker,
        shareSticker,
        arrowUp,
        arrowDown,
        warning,
        ranks,
        videoButton,
        houseAd,
        // Open.
        /// Where a menu's panel stands now, sliding included, and while it is open all it will cover with its tab.
        menu,
        /// A damaged floor's plate, which is tapped for the repair.
        plate,
        /// A dialog over the whole field.
        dialog,
        // Floating.
        bossFrame,
        payOut,
        tutorialPicture,
        tutorialHelp,
        dragonTitle,
        count
    };

    /// A set of parts.
    class Parts {
    public:
        constexpr Parts(std::initializer_list<Part> parts) {
            for (const Part part : parts) bits_ |= bit(part);
        }
        constexpr bool has(Part part) const { return (bits_ & bit(part)) != 0; }

    private:
        static constexpr std::uint32_t bit(Part part) { return std::uint32_t{1} << static_cast<int>(part); }
        std::uint32_t bits_ = 0;
    };

    struct Row {
        Part part;
        engine::Rect box;
        /// What its owner would have it do with nothing in the way.
        bool wantsToShow = true;
        /// The answer.
        bool shows = false;
    };

    static Layer layerOf(Part part);
    /// What a pinned part steps aside for; a sticker steps aside for the same as its button, and with it.
    static Parts givesWayTo(Part part);

    /// For the next frame's gathering; the rows' room is kept.
    void clear() { rows_.clear(); }
    void add(Part part, const engine::Rect& box, bool wantsToShow = true);
    /// Decides which rows show.
    void resolve();

    const std::vector<Row>& rows() const { return rows_; }
    /// Whether the first row of that part shows.
    bool shows(Part part) const;
    /// The first row of that part's box, shown or not; empty when there is none.
    engine::Rect box(Part part) const;
    /// Whether `box` meets a row of `parts` that shows.
    bool meets(const engine::Rect& box, Parts parts) const;
    /// Puts the boxes of the rows of `parts` that show into `boxes`, after what it holds.
    void collect(Parts parts, std::vector<engine::Rect>& boxes) const;

private:
    const Row* find(Part part) const;
    bool isClear(const Row& row) const;

    std::vector<Row> rows_;
};

}  // namespace quorvane
