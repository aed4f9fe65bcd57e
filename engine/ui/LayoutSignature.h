#pragma once
// A cheap fingerprint of what a layout controller's result depends on, so the interface
// pass can tell, without laying anything out, that a canvas needs layout again.
#include <cstdint>
#include <cstring>

namespace engine {

class RectTransform;

namespace ui {

class SignatureHasher {
 public:
  void Add(std::uint64_t v) {
    _h ^= v + 0x9e3779b97f4a7c15ull + (_h << 6) + (_h >> 2);
  }
  void Add(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Add(static_cast<std::uint64_t>(bits));
  }
  void Add(const void* p) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  std::uint64_t value() const { return _h; }

 private:
  std::uint64_t _h = 1469598103934665603ull;
};

// The rectangle's own placement and size.
void AddRect(SignatureHasher& h, const RectTransform& rect);
// Which direct children exist, which are active, and their placement and size.
void AddChildren(SignatureHasher& h, const RectTransform& rect);

}  // namespace ui
}  // namespace engine
