#pragma once
// A Texture whose pixels stay in CPU memory: what the null device hands out.
#include "engine/render/gpu/Texture.h"

namespace engine::gpu {

class NullTexture final : public Texture {
 public:
  NullTexture(int width, int height, TextureOptions options, const std::uint8_t* rgba);

  const Image& Pixels() const { return pixels_; }
  Image& Pixels() { return pixels_; }

 protected:
  void Upload(IntRect area, const std::uint8_t* rgba) override;
  Image Download() const override { return pixels_; }
  void ApplyOptions() override {}

 private:
  Image pixels_;
};

}  // namespace engine::gpu
