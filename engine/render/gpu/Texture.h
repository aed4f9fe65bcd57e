#pragma once
// A 2D RGBA8 texture. With the OpenGL device its pixels live in GPU memory (a CPU copy is
// made only by ReadPixels); with the null device they live in CPU memory. Create
// textures through Device; they stay valid (and harmless) after the device is gone.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gpu/Image.h"
#include "engine/render/gpu/IntRect.h"
#include "engine/render/gpu/TextureOptions.h"

namespace engine::gpu {

class Texture {
 public:
  Texture(int width, int height, TextureOptions options);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }    // pixels
  int Height() const { return height_; }  // pixels
  // Unique for the life of the program; batches and draw records compare textures by it.
  std::uint64_t Id() const { return id_; }
  // Changes whenever the pixels or the sampling change: a frame that reads the same
  // textures at the same versions looks the same.
  std::uint64_t Version() const { return version_; }
  // Every pixel is fully opaque, as far as the pixels given to it show (a render target's
  // texture never claims it): such a picture can be drawn without blending and hides what
  // lies under it.
  bool IsOpaque() const { return opaque_; }
  // A large rectangle of texels that are opaque through and through, in texture
  // coordinates (0..1, v = 0 at the bottom); empty when the picture has none (see
  // OpaqueCore.h, which draws it without blending).
  Rect OpaqueCoreUv() const;
  // Textures alive in the process, on every device: what a screen left behind after it
  // has gone shows as a count that does not come back down.
  static std::size_t LiveCount();
  // The label and size of each of them, for a memory census in the log.
  static std::vector<std::string> LiveLabels();
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The name, or the size when it has none: for log lines.
  std::string Label() const;

  TextureFilter Filter() const { return options_.filter; }
  TextureWrap Wrap() const { return options_.wrap; }
  void SetFilter(TextureFilter filter);
  void SetWrap(TextureWrap wrap);

  // Replaces every pixel with one raw block: Width() * Height() * 4 bytes, RGBA8,
  // bottom row first. A block of the wrong size is logged and ignored (returns false).
  bool Update(std::span<const std::uint8_t> rgba);
  bool Update(const Image& image);
  // Replaces a region; `rgba` holds area.width * area.height pixels, bottom row first.
  bool UpdateRegion(IntRect area, std::span<const std::uint8_t> rgba);

  // The device calls this with the pixels a texture is made from (`area` of it; all of it
  // when empty).
  void NotePixels(std::span<const std::uint8_t> rgba, bool whole, IntRect area = {});
  // The device calls this when it draws into the render target this texture belongs to.
  void NoteDrawnInto() {
    ++version_;
    core_ = {};
  }

  // Copies the pixels back to the CPU (bottom row first).
  Image ReadPixels() const;

 protected:
  // `rgba` has exactly area.width * area.height * 4 bytes and `area` lies inside the texture.
  virtual void Upload(IntRect area, const std::uint8_t* rgba) = 0;
  virtual Image Download() const = 0;
  virtual void ApplyOptions() = 0;

 private:
  int width_, height_;
  TextureOptions options_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
  bool opaque_ = false;
  IntRect core_;  // texels, see OpaqueCoreUv
  std::string name_;
};

// Ids shared by textures and render targets, so a record never confuses the two.
std::uint64_t NextResourceId();

}  // namespace engine::gpu
