#pragma once
/// Plain value types for positions, sizes and colours.

#include <algorithm>
#include <cmath>

namespace engine {

/// A 2D vector in world units (or pixels, where a function says so).
struct Vec2 {
    float x = 0.0f; ///< horizontal component
    float y = 0.0f; ///< vertical component, up is positive in the world

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    /// Euclidean length.
    float Length() const { return std::sqrt(x * x + y * y); }
};

/// A 3D vector; the game is 2D, z only orders things and scales stay uniform in z.
struct Vec3 {
    float x = 0.0f; ///< horizontal component
    float y = 0.0f; ///< vertical component
    float z = 0.0f; ///< depth component (kept, not used for drawing order)

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    /// The x and y components.
    constexpr Vec2 XY() const { return {x, y}; }
    /// Euclidean length.
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    /// (1, 1, 1).
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

/// An RGBA colour with components in 0..1.
struct Color {
    float r = 1.0f; ///< red
    float g = 1.0f; ///< green
    float b = 1.0f; ///< blue
    float a = 1.0f; ///< alpha, 0 transparent
    constexpr bool operator==(const Color&) const = default;
    /// Colour from 0..255 components.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Component-wise multiply.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

/// Linear interpolation between a and b by t (not clamped).
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
/// Component-wise interpolation of two vectors.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
/// Component-wise interpolation of two colours.
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
/// Clamps t to 0..1.
constexpr float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

/// Degrees to radians.
constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;

} // namespace engine
