#pragma once

/// The names under which the platform's side reports through `onCommonCallback`.
namespace quorvane::callbacks {

inline constexpr const char* kGameShare = "GameShare";
inline constexpr const char* kUserConsent = "UserConsent";
inline constexpr const char* kRank = "GameCenter_Rank";
inline constexpr const char* kSocialMedia = "SocialMedia";

/// The value that means success or yes. Any other means the opposite.
inline constexpr const char* kYes = "1";
inline constexpr const char* kNo = "0";

}  // namespace quorvane::callbacks
