#pragma once
// A Texture in GPU memory (GL_RGBA8).
#include <memory>

#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/gl/GlShared.h"

namespace engine::gpu::gl {

class GlTexture final : public Texture {
 public:
  // `rgba` holds width * height pixels; check Handle() != 0 afterwards.
  GlTexture(std::shared_ptr<GlShared> shared, int width, int height, TextureOptions options,
            const std::uint8_t* rgba);
  ~GlTexture() override;

  GLuint Handle() const { return handle_; }

 protected:
  void Upload(IntRect area, const std::uint8_t* rgba) override;
  Image Download() const override;
  void ApplyOptions() override;

 private:
  std::shared_ptr<GlShared> shared_;
  GLuint handle_ = 0;
};

}  // namespace engine::gpu::gl
