/*
 * Small value types for plane and space vectors and for colours, with the arithmetic on them
 * usable in constant expressions where no root or trigonometry is needed. Angles go in and out in
 * degrees and become radians just around the trigonometric calls. Rotated and AngleFromUp agree on
 * direction: turning (0, 1) by AngleFromUp(d) points it along d. A Vec2 turns into a Vec3
 * implicitly, while the way back is the explicit xy(), which drops z.
 */
#pragma once

#include <cmath>

namespace engine {

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
inline constexpr float kRadToDeg = 180.f / 3.14159265358979323846f;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison without tolerance: results that differ by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the root when comparing lengths; the limit must then be squared too, so a range of 5 is
  // tested against 25.
  constexpr float SqrLength() const { return x * x + y * y; }
  // The unit vector, or zero for a (near) zero vector.
  Vec2 Normalized() const {
    // The limit avoids dividing by almost nothing. (3, 4) has length 5 and gives (0.6, 0.8).
    const float length = Length();
    return length > 1e-5f ? Vec2{x / length, y / length} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

// `v` turned by `degrees` about z (counter-clockwise).
inline Vec2 Rotated(Vec2 v, float degrees) {
  // (1, 0) by 90 degrees has c near 0 and s = 1, giving about (0, 1).
  const float r = degrees * kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The turn about z, in degrees, that takes "up" (0, 1) onto `direction`.
inline float AngleFromUp(Vec2 direction) { return std::atan2(-direction.x, direction.y) * kRadToDeg; }

// `v` mirrored off a surface with the given normal (of any length).
inline Vec2 Reflect(Vec2 v, Vec2 normal) {
  // The formula needs unit length. For v = (1, -1) and normal (0, 2), n is (0, 1), the dot product
  // -1 and the result (1, 1). A zero normal leaves `v` unchanged.
  const Vec2 n = normal.Normalized();
  return v - n * (2 * Vec2::Dot(v, n));
}

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  // Multiplies axis by axis: (2, 3, 1) and (4, 5, 6) give (8, 15, 6).
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Colour channels in 0..1.
struct Color {
  // Unlike the vectors, a default colour is not zero but opaque white.
  float r = 1, g = 1, b = 1, a = 1;

  constexpr bool operator==(const Color&) const = default;
  // Nothing is clamped: 51 becomes 0.2, and 510 would become 2.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // Alpha is blended like the other channels, so halfway from White to Clear is (0.5, 0.5, 0.5,
  // 0.5), a grey and not a half-transparent white.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
