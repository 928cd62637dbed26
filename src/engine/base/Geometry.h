/*
 * Plain value types for two-dimensional layout and drawing. A rectangle is a corner and an extent,
 * and its edges, centre, union and overlap are all worked out from these two. Transforms act on
 * points and on rectangles and combine by multiplication, the right-hand one acting first. The
 * constructors do not check their input: a negative extent is kept as it is, and `empty` is how a
 * caller finds out.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset in design points; y grows upwards.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    // Takes any mix of arithmetic types and casts each to float, so that braces such as {1, 2.5}
    // compile without a narrowing error.
    constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 v) const { return (*this - v).length(); }
};

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    // A negative extent counts too, which is what `intersection` yields for rectangles that lie
    // apart.
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    /// The least rectangle that holds both.
    constexpr Rect merged(const Rect& r) const {
        // An empty rectangle is not left out: merging with a default one stretches the result to
        // the point (0, 0).
        const Vec2 corner{std::min(left(), r.left()), std::min(bottom(), r.bottom())};
        return {corner, {std::max(right(), r.right()) - corner.x, std::max(top(), r.top()) - corner.y}};
    }
    constexpr Rect intersection(const Rect& r) const {
        // Rectangles that lie apart give a negative extent: spans of 0 to 10 and 20 to 30 give a
        // left edge of 20 and a width of 10 - 20 = -10.
        const Vec2 corner{std::max(left(), r.left()), std::max(bottom(), r.bottom())};
        return {corner, {std::min(right(), r.right()) - corner.x, std::min(top(), r.top()) - corner.y}};
    }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& r) const {
        // Absolute values, since both sides add to the extent whichever way they turn. A quarter
        // turn (a = 0, b = 1, c = -1, d = 0) makes a 4 by 2 rectangle 2 by 4.
        const Size size{std::abs(a * r.size.width) + std::abs(c * r.size.height),
                        std::abs(b * r.size.width) + std::abs(d * r.size.height)};
        // An affine map takes centre to centre, so the new corner lies half the new size back from
        // there.
        return {apply(r.center()) - size.center(), size};
    }

    /// First `m`, then this.
    constexpr Transform operator*(const Transform& m) const {
        // Order counts: doubling * (move by 3) moves by 2 * 3 = 6, but (move by 3) * doubling
        // moves by 3.
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    /// A map that squashes flat has no inverse; every point then lands far outside any node.
    constexpr Transform inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, -1e9f, -1e9f};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color& c) const {
        // Compares all four channels as one number; the cast compiles only while the struct is
        // exactly 32 bits.
        return std::bit_cast<std::uint32_t>(*this) == std::bit_cast<std::uint32_t>(c);
    }
    /// One colour tinted by another.
    constexpr Color operator*(Color c) const {
        // Multiplies as int, then rounds down: 255 leaves the other channel as it was, and 128
        // with 128 gives 16384 / 255 = 64.
        const auto mix = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {mix(r, c.r), mix(g, c.g), mix(b, c.b), mix(a, c.a)};
    }
};

namespace colors {
inline constexpr Color white{255, 255, 255}, black{0, 0, 0}, gray{166, 166, 166};
inline constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0}, orange{255, 127, 0};
}  // namespace colors

}  // namespace engine
