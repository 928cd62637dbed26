#pragma once

#include <cstdint>
#include <optional>

namespace quorvane::shop {

/// The category of the summon and the knights. The others, 1 to 9, are the floors and their jobs.
inline constexpr int kFooter = 0;

enum class Goods { repair, item, hire, knight, summonUpgrade };

/// What a press of the purchase button would buy.
struct Offer {
    Goods goods = Goods::hire;
    int category = 1;
    /// Which item, 1 to 3; for units, knights and the summon, how many the player has so far.
    int level = 0;

    /// The offer of a category as the game stands.
    static Offer of(int category);

    /// In whole G; nothing once the knights are all there.
    std::optional<std::int64_t> price() const;

    bool operator==(const Offer&) const = default;
};

/// Takes the price, hands over the goods and stores both in the same frame, so that no crash can part them.
/// The offer must be affordable.
void settle(const Offer& offer);

}  // namespace quorvane::shop
