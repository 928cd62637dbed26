#pragma once

namespace quorvane {

inline constexpr int kDarkLordType = 10, kFirstRareType = 11, kLastDarkLordType = 15;

/// How a boss type looks and stands.
struct BossType {
    int idleFrames, walkFrames, fireballFrames;
    bool fireballShadow;
    /// The ring on which soldiers strike it: its radius, and how many times wider than high it is.
    int attackArea;
    float attackScaleY;
    /// From its centre down to its feet.
    int layerY;
    /// How much higher it stands than its picture's height would put it.
    float lift = 0;
    float anchorY = 0.5f;
    /// The share of its picture's height that counts as its body.
    float heightFactor = 1;
    float scale = 1;
};

/// Types 1 to 15.
const BossType& bossTypeInfo(int type);

}  // namespace quorvane
