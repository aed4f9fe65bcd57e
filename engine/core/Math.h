/*
 * Supplies the arithmetic for placing, turning and projecting things in 2D and 3D. Angles go in
 * and out in degrees and become radians only inside the functions. Vectors count as columns, so in
 * a product of quaternions or matrices the right-hand factor acts first. Mat4::TRS folds a move, a
 * Quat and a scale into one matrix, which MultiplyPoint and MultiplyVector apply. Interpolation
 * factors aren't clamped.
 */
#pragma once
// Small value types shared by every engine module: vectors, quaternions, colours,
// rectangles and 4x4 matrices. Plain data, no hidden state.
#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  // Lengths up to 1e-6 give a zero vector instead of a division by almost nothing, so callers
  // can't count on length 1; {3, 4} gives {0.6, 0.8}.
  Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? *this / l : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine we mirror
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const { float l = Length(); return l > 1e-6f ? *this / l : Vec3{}; }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vec4&) const = default;
};

// Rotation as a unit quaternion. Euler angles are in degrees, applied z, then x, then y
// (the convention of the engine the games were written for).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quat&) const = default;
  static constexpr Quat Identity() { return {}; }
  // The quaternion holds half the angle because rotating a vector applies it from both sides; 90
  // degrees about z gives z and w of about 0.707.
  static Quat AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  // The rightmost factor acts first, which yields the z, x, y order. EulerAngles undoes this same
  // product, so the two must change together.
  static Quat Euler(Vec3 deg) {
    return AngleAxis(deg.y, {0, 1, 0}) * AngleAxis(deg.x, {1, 0, 0}) * AngleAxis(deg.z, {0, 0, 1});
  }
  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Short form of q * v * inverse(q), valid only at unit length. For 90 degrees about z and v =
  // {1, 0, 0}, t is {0, 1.414, 0}, t * w adds {0, 1, 0} and the last cross product adds {-1, 0,
  // 0}, leaving {0, 1, 0}.
  constexpr Vec3 operator*(Vec3 v) const {
    Vec3 q{x, y, z};
    Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
  }
  // Negating the vector part inverts the rotation only while the length is 1, since nothing here
  // divides by the length.
  constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const {
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin would return NaN.
    sinx = std::clamp(sinx, -1.0f, 1.0f);
    float ax = std::asin(sinx), ay, az;
    // Within about 0.8 degrees of x = 90 or -90, y and z turn about nearly the same axis and can't
    // be told apart, so the whole turn goes to y and z is reported as 0.
    if (std::fabs(sinx) > 0.9999f) {
      ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
      az = 0;
    } else {
      ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
      az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    // asin and atan2 also return negative angles and fmod keeps the sign, so -90 has to be lifted
    // to 270.
    auto wrap = [](float r) { float d = std::fmod(r * kRad2Deg, 360.0f); return d < 0 ? d + 360.0f : d; };
    return {wrap(ax), wrap(ay), wrap(az)};
  }
  static Quat Slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b when the dot product is negative takes the
    // shorter way round.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // For nearly equal rotations sin(th) approaches 0 and the division below loses precision, so
    // this blends linearly and scales back to unit length.
    if (d > 0.9995f) {
      Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
      float l = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
      return {r.x / l, r.y / l, r.z / l, r.w / l};
    }
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  }
};

// Linear RGBA in 0..1 (straight alpha).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha along with the colour channels; the colour operators don't clamp, so results can
  // leave 0..1.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
  constexpr bool operator==(const Rect&) const = default;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
};

// Column-major 4x4 matrix, as OpenGL expects it.
struct Mat4 {
  // Starts as the identity; TRS and Ortho rely on that for the bottom row, which they don't write.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  constexpr float& at(int row, int col) { return m[col * 4 + row]; }
  constexpr float at(int row, int col) const { return m[col * 4 + row]; }
  constexpr Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int rr = 0; rr < 4; ++rr) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
        r.at(rr, c) = s;
      }
    return r;
  }
  constexpr Vec3 MultiplyPoint(Vec3 p) const {
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    Vec3 r{at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
           at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
           at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    // Affine matrices give w = 1 and skip the division; for w = 0 the point is returned undivided.
    return w != 0 && w != 1 ? r / w : r;
  }
  // Leaves out column 3, so translation doesn't move a direction, though scale still changes its
  // length.
  constexpr Vec3 MultiplyVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
  }
  // Scales first, then rotates, then moves: with t = {5, 0, 0}, 90 degrees about z and scale 2,
  // the point {1, 0, 0} goes to {2, 0, 0}, {0, 2, 0} and finally {5, 2, 0}. q must have unit
  // length.
  static Mat4 TRS(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z, xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z,
          wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = (1 - 2 * (yy + zz)) * s.x; r.at(0, 1) = 2 * (xy - wz) * s.y; r.at(0, 2) = 2 * (xz + wy) * s.z;
    r.at(1, 0) = 2 * (xy + wz) * s.x; r.at(1, 1) = (1 - 2 * (xx + zz)) * s.y; r.at(1, 2) = 2 * (yz - wx) * s.z;
    r.at(2, 0) = 2 * (xz - wy) * s.x; r.at(2, 1) = 2 * (yz + wx) * s.y; r.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
    return r;
  }
  // Maps the box to -1..1 on each axis, with z = -n going to -1 and z = -f to 1. Opposite bounds
  // must differ, or this divides by zero.
  static Mat4 Ortho(float l, float r, float b, float t, float n, float f) {
    Mat4 o;
    o.at(0, 0) = 2 / (r - l); o.at(1, 1) = 2 / (t - b); o.at(2, 2) = -2 / (f - n);
    o.at(0, 3) = -(r + l) / (r - l); o.at(1, 3) = -(t + b) / (t - b); o.at(2, 3) = -(f + n) / (f - n);
    return o;
  }
  static Mat4 Perspective(float fovYDeg, float aspect, float n, float f) {
    Mat4 p;
    float c = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    p.at(0, 0) = c / aspect; p.at(1, 1) = c; p.at(2, 2) = (f + n) / (n - f); p.at(2, 3) = 2 * f * n / (n - f);
    // Makes w equal to -z, so the later division by w shrinks distant points; the identity's 1 in
    // the corner must be cleared for that.
    p.at(3, 2) = -1; p.at(3, 3) = 0;
    return p;
  }
  Mat4 Inverse() const;  // general inverse, Math.cpp
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace engine
