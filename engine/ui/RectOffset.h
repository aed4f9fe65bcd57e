#pragma once
// Insets from the four edges of a rectangle, in canvas units (layout group padding).
namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  constexpr float horizontal() const { return left + right; }
  constexpr float vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
