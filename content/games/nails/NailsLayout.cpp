/*
 * Holds the salon's geometry and its tables of colours, motifs and picture addresses. The hand's
 * fingers give each nail its lean and origin, and NailOutline gives the shape drawn there in nail
 * space. The tables are function statics returned by reference, and the address functions build
 * file names from their entries, so renaming an entry also renames its picture.
 */
#include "content/games/nails/NailsLayout.h"

#include <cmath>

namespace content::games::nails {

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

const std::array<FingerLayout, 5>& Fingers() {
  static const std::array<FingerLayout, 5> kFingers = {{
      {"Thumb", {-2.05f, 2.4f}, {-3.35f, 5.1f}, 1.3f, 0.78f},
      {"Index", {-1.75f, 4.9f}, {-2.05f, 9.1f}, 1.12f, 0.72f},
      {"Middle", {-0.55f, 5.2f}, {-0.55f, 9.8f}, 1.16f, 0.74f},
      {"Ring", {0.65f, 5.1f}, {0.85f, 9.25f}, 1.1f, 0.7f},
      {"Pinky", {1.75f, 4.6f}, {2.25f, 7.9f}, 0.95f, 0.6f},
  }};
  return kFingers;
}

// Swapping the arguments and negating x measures from straight up, with a lean to the left
// positive. The thumb's offset of (-1.3, 2.7) gives about 25.7 degrees.
float FingerTilt(const FingerLayout& f) {
  const Point d = f.tip - f.base;
  return std::atan2(-d.x, d.y) * 180.0f / kPi;
}

Point NailOrigin(const FingerLayout& f) {
  // Steps back from the fingertip along the finger. For the middle finger that is 1.05 * 0.74 +
  // 1.16 * 0.12 = 0.916, putting the origin at (-0.55, 8.884). Base and tip must differ, or the
  // division by length fails.
  const Point d = f.tip - f.base;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  const Point along{d.x / length, d.y / length};
  // The nail's tip sits a little inside the finger's rounded end.
  const float back = kNailTop * f.nailScale + f.width * 0.12f;
  return {f.tip.x - along.x * back, f.tip.y - along.y * back};
}

std::vector<Point> NailOutline(int shape) {
  const float w = kNailHalfWidth, b = kNailBottom, t = kNailTop;
  std::vector<Point> out;
  // The cuticle: a shallow arc across the bottom, left to right.
  for (int i = 0; i <= 12; ++i) {
    // The middle is lowest at -0.35 and both ends rise to -0.25.
    const float u = -1 + 2.0f * i / 12;
    out.push_back({u * w, b + 0.1f * u * u});
  }
  // The sides rise straight to the shoulder; the shape decides the free edge.
  const float shoulder = shape == 1 || shape == 4 ? t - 0.2f : t - 0.5f;
  constexpr int kSteps = 24;
  // Runs right to left, carrying on from the cuticle's right end to keep the outline
  // counter-clockwise. The first point is not repeated at the end, so the left side is the closing
  // edge.
  for (int i = 0; i <= kSteps; ++i) {
    const float a = static_cast<float>(i) / kSteps;  // 0 right shoulder .. 1 left shoulder
    const float u = 1 - 2 * a;                       // x from +1 to -1
    // Each formula below comes back to the shoulder height at x = +1 and -1, which is what lets it
    // join the sides without a step.
    float y = shoulder;
    switch (shape) {
      case 0:
        y = shoulder + (t - shoulder) * std::sqrt(std::max(0.0f, 1 - u * u));
        break;   // round
      case 1: {  // square
        // Flat across the middle three quarters, then a rounded corner that drops 0.2. At u = 0.9,
        // edge is 0.6 and y is 1.01.
        const float edge = std::max(0.0f, std::abs(u) - 0.75f) / 0.25f;
        y = t - 0.2f * (1 - std::sqrt(std::max(0.0f, 1 - edge * edge)));
        break;
      }
      case 2:
        // Same peak as the round nail but slimmer beside it: at u = 0.5 it reaches about 0.90
        // where round reaches 0.98.
        y = shoulder + (t - shoulder) * std::pow(std::max(0.0f, 1 - u * u), 0.8f) * (1 - 0.25f * std::abs(u));
        break;  // almond
      case 3:
        // The point rises 0.25 above kNailTop, to 1.3, which is also the cap applied below.
        y = shoulder + (t + 0.25f - shoulder) * std::pow(1 - std::abs(u), 1.3f);
        break;    // stiletto
      default: {  // coffin
        const float taper = std::max(0.0f, std::abs(u) - 0.55f) / 0.45f;
        y = t - 0.2f * taper * taper;
        break;
      }
    }
    // Only the coffin draws in with height: full width at the shoulder, about 0.88 of it at the
    // flat top.
    const float narrow = shape == 4 ? 1 - 0.12f * (y - shoulder) / (t - shoulder + 1e-3f) : 1;
    out.push_back({u * w * narrow, std::min(y, t + 0.25f)});
  }
  return out;
}

const char* ShapeName(int shape) {
  static const char* kNames[kShapeCount] = {"Round", "Square", "Almond", "Stiletto", "Coffin"};
  // Wraps any number into range, negatives too: -1 gives Coffin and 5 gives Round.
  return kNames[((shape % kShapeCount) + kShapeCount) % kShapeCount];
}

const std::vector<Polish>& PolishColours() {
  static const std::vector<Polish> kColours = {
      {"#820000", 0x820000}, {"#FF3B6B", 0xFF3B6B}, {"#FF8FC7", 0xFF8FC7}, {"#B45CFF", 0xB45CFF},
      {"#4DA3FF", 0x4DA3FF}, {"#2ED3C6", 0x2ED3C6}, {"#38D46A", 0x38D46A}, {"#FFC21F", 0xFFC21F},
      {"#FF7A1F", 0xFF7A1F}, {"#FFFFFF", 0xFFFFFF}, {"#3A2B5C", 0x3A2B5C},
  };
  return kColours;
}

// Drawing spaces the stops evenly by dividing by their count less one, so a blend needs at least
// two.
const std::vector<Blend>& Gradients() {
  static const std::vector<Blend> kGradients = {
      {"Sunset", {0xFF3B8B, 0xFF8A3D, 0xFFE04D}},
      {"Ocean", {0x2F6BFF, 0x2ED3C6, 0xC8FFF0}},
      {"Candy", {0xB45CFF, 0xFF6EC7, 0xFFD1EC}},
      {"Rainbow", {0xFF4D6D, 0xFFB13D, 0x6BE36B, 0x4DA3FF, 0xB45CFF}},
  };
  return kGradients;
}

// The first colour fills the tile and the specks cycle through the rest, so at least one must
// follow it.
const std::vector<Blend>& Glitters() {
  static const std::vector<Blend> kGlitters = {
      {"Gold", {0xE0A526, 0xFFF6C2, 0xFFD54D, 0xFFFFFF}},
      {"Pink", {0xF0559A, 0xFFD1EC, 0xFF9FD0, 0xFFFFFF}},
      {"Blue", {0x3B5BDB, 0xBFE3FF, 0x7FC8FF, 0xFFFFFF}},
      {"Purple", {0x7A3FD0, 0xE6CCFF, 0xC08BFF, 0xFFFFFF}},
  };
  return kGlitters;
}

const std::vector<Motif>& Stickers() {
  static const std::vector<Motif> kStickers = {
      {"Unicorn", U'\U0001F984'}, {"Heart", U'\U0001F496'},     {"Star", U'\U0001F31F'},
      {"Flower", U'\U0001F338'},  {"Butterfly", U'\U0001F98B'}, {"Strawberry", U'\U0001F353'},
      {"Rainbow", U'\U0001F308'}, {"Cat", U'\U0001F431'},
  };
  return kStickers;
}

// The position is the kind number that DrawPattern switches on, with Stripes as 3, so reordering
// the names would pair them with other drawings.
const std::vector<const char*>& PatternNames() {
  static const std::vector<const char*> kNames = {"Dots", "Hearts", "Stars", "Stripes", "Flowers"};
  return kNames;
}

std::string BackgroundPath(int number) { return "BG/NailSalon bg " + std::to_string(number); }
std::string GradientAddress(int i) { return "NailsGradient_" + std::string(Gradients()[i].name) + ".png"; }
std::string GlitterAddress(int i) { return "NailsGlitter_" + std::string(Glitters()[i].name) + ".png"; }
std::string PatternAddress(int i) { return "NailsPattern_" + std::string(PatternNames()[i]) + ".png"; }
std::string StickerAddress(int i) { return "NailsSticker_" + std::string(Stickers()[i].name) + ".png"; }
std::string ShadeAddress(int shape) { return "NailsShade_" + std::string(ShapeName(shape)) + ".png"; }
std::string MaskAddress(int shape) { return "NailsMask_" + std::string(ShapeName(shape)) + ".png"; }
std::string ShapeIconAddress(int shape) { return "NailsShapeIcon_" + std::string(ShapeName(shape)) + ".png"; }

}  // namespace content::games::nails
