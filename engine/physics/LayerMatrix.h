#pragma once
// Which of the 32 object layers collide with which. Symmetric: ignoring (a, b) also
// ignores (b, a). Box2D's own filter has only 16 category bits, so the contact filter asks
// this table instead.
#include <array>
#include <cstdint>

namespace engine::physics {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { _masks.fill(~0u); }

  // Layers outside 0..31 act as layer 0, so a stray value never silently disables contacts.
  static int Clamp(int layer) { return layer >= 0 && layer < kLayers ? layer : 0; }
  static std::uint32_t Bit(int layer) { return 1u << Clamp(layer); }

  bool Collides(int a, int b) const { return (_masks[Clamp(a)] & Bit(b)) != 0; }
  void Ignore(int a, int b, bool ignore) {
    a = Clamp(a);
    b = Clamp(b);
    if (ignore) {
      _masks[a] &= ~Bit(b);
      _masks[b] &= ~Bit(a);
    } else {
      _masks[a] |= Bit(b);
      _masks[b] |= Bit(a);
    }
  }
  std::uint32_t Mask(int layer) const { return _masks[Clamp(layer)]; }
  // Sets a whole row and mirrors it into the columns, keeping the table symmetric.
  void SetMask(int layer, std::uint32_t mask) {
    layer = Clamp(layer);
    for (int other = 0; other < kLayers; ++other) Ignore(layer, other, (mask & Bit(other)) == 0);
  }

 private:
  std::array<std::uint32_t, kLayers> _masks{};
};

}  // namespace engine::physics
