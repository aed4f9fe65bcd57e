#pragma once
// The glyph atlas every interface text shares (CPU pages from the text module) and its
// copies on each GPU device, uploaded again whenever a page gained glyphs.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace gpu {
class Device;
class Texture;
}  // namespace gpu

namespace ui {

class TextAtlas {
 public:
  static TextAtlas& Shared();

  text::GlyphAtlas& atlas() { return _atlas; }
  // Changes when the atlas is cleared: layouts made before must be made again.
  std::uint64_t generation() const { return _generation; }
  void Clear();

  // The page's texture on `device`, brought up to date; null when the page does not exist.
  std::shared_ptr<gpu::Texture> PageTexture(gpu::Device& device, int page);

 private:
  struct PageCopy {
    std::shared_ptr<gpu::Texture> texture;
    std::uint64_t version = 0;
  };
  struct DeviceCopies {
    std::uint64_t deviceKey;
    std::vector<PageCopy> pages;
  };
  text::GlyphAtlas _atlas;
  std::uint64_t _generation = 1;
  std::vector<DeviceCopies> _devices;
};

}  // namespace ui
}  // namespace engine
