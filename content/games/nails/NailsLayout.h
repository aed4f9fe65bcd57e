#pragma once
// The salon's shared measurements, read by the pictures (the bake) and by the template
// (the run), so the drawn hand, the nails' meshes and their masks line up.
//
// Hand space: world units with the wrist at the origin, fingers up. Nail space: a nail's
// own units, x from -0.55 to 0.55 and y from -0.35 (the cuticle) to 1.05 (the tip), which
// the nail's object scales into the hand.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace content::games::nails {

// A point or offset of the salon's drawings, in world-sized units.
struct Point {
  float x = 0, y = 0;
  constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  constexpr Point operator*(float k) const { return {x * k, y * k}; }
};

inline constexpr float kNailHalfWidth = 0.55f;
inline constexpr float kNailBottom = -0.35f;
inline constexpr float kNailTop = 1.05f;
inline constexpr int kNailTexWidth = 160;
inline constexpr int kNailTexHeight = 200;
inline constexpr int kShapeCount = 5;
// Picture sizes (at the game's 125 pixels a unit) and what the template scales them by.
inline constexpr int kShadePixelsWide = 220, kMaskPixelsWide = 110;
inline constexpr int kPatternPixels = 267;
inline constexpr int kStickerPixels = 448;
inline constexpr float kStickerRadius = 1.6f;  // units, at scale 1
// Where the hand's wrist sits in the hand view.
inline constexpr Point kHandPosition{0.55f, -6.7f};

struct FingerLayout {
  const char* name;
  Point base;       // hand space, where the finger leaves the palm
  Point tip;        // hand space, the rounded end
  float width;      // hand units
  float nailScale;  // nail space to hand space
};

// Thumb, index, middle, ring, pinky (the back of a right hand: the thumb on the left).
const std::array<FingerLayout, 5>& Fingers();
// The finger's lean in degrees (counter-clockwise from straight up).
float FingerTilt(const FingerLayout& finger);
// Where the nail's origin (nail space 0, 0) sits in hand space.
Point NailOrigin(const FingerLayout& finger);

// The outline of nail shape 0..4 in nail space, counter-clockwise, starting at the cuticle.
std::vector<Point> NailOutline(int shape);
const char* ShapeName(int shape);

struct Polish {
  const char* hex;
  std::uint32_t rgb;
};
const std::vector<Polish>& PolishColours();

struct Blend {
  const char* name;
  std::vector<std::uint32_t> stops;  // bottom to top of the nail
};
const std::vector<Blend>& Gradients();
const std::vector<Blend>& Glitters();  // base colour, then sparkle colours

struct Motif {
  const char* name;
  char32_t emoji;
};
const std::vector<Motif>& Stickers();
const std::vector<const char*>& PatternNames();

// Baked addresses.
std::string BackgroundPath(int number);  // "BG/NailSalon bg N", the resource path
std::string GradientAddress(int i);
std::string GlitterAddress(int i);
std::string PatternAddress(int i);
std::string StickerAddress(int i);
std::string ShadeAddress(int shape);
std::string MaskAddress(int shape);
std::string ShapeIconAddress(int shape);

}  // namespace content::games::nails
