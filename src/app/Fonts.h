#pragma once

/// Screens take their fonts from `Game`, which chooses among these by language.
namespace quorvane::fonts {

inline constexpr const char* kJapanese = "fonts/logotypejp_mp_m.ttf";
inline constexpr const char* kJapaneseBold = "fonts/logotypejp_mp_b.ttf";
inline constexpr const char* kGothic = "fonts/GenSekiGothicTW-Regular.ttf";
/// The weight of names, levels and prices, the same as Japanese has.
inline constexpr const char* kGothicBold = "fonts/GenSekiGothicTW-Bold.ttf";
inline constexpr const char* kSystem = "Arial";

}  // namespace quorvane::fonts
