#pragma once
// A picture kept in both places: its pixels in CPU memory, which game code reads and
// writes (painting, colour picking), and a GPU texture that materials and sprites draw
// with. Edits reach the GPU on Apply. A picture that is only drawn (the asset loader's)
// gives up its CPU copy once the texture holds it; the first read or write of its pixels
// brings them back from the GPU and keeps them from then on, for a game that paints.
//
//   auto tex = std::make_shared<Texture2D>(256, 256);
//   tex->SetPixel(10, 20, Color{1, 0, 0, 1});
//   tex->Apply();
//   renderer->SetSprite(Sprite::Create(tex->texture()));
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gpu/Image.h"
#include "engine/render/gpu/Texture.h"

namespace engine {

namespace gpu {
class Device;
}
class RenderTexture;

class Texture2D {
 public:
  // Transparent black.
  Texture2D(int width, int height);
  explicit Texture2D(gpu::Image image);

  std::string name;
  int width() const { return _image.width; }    // pixels
  int height() const { return _image.height; }  // pixels

  gpu::TextureFilter filterMode() const { return _options.filter; }
  void SetFilterMode(gpu::TextureFilter filter);
  gpu::TextureWrap wrapMode() const { return _options.wrap; }
  void SetWrapMode(gpu::TextureWrap wrap);

  // (x, y) from the bottom-left pixel. Reads outside wrap round (Repeat) or take the
  // nearest edge pixel (Clamp); writes outside are ignored.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Bilinear read at texture coordinates u, v (0..1).
  Color GetPixelBilinear(float u, float v) const;
  // Every pixel, bottom row first.
  std::vector<Color> GetPixels() const;
  // A block of pixels; false (logged) when the count does not match.
  bool SetPixels(std::span<const Color> colors);
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
  std::span<const std::uint8_t> GetRawTextureData() const { return Pixels().rgba; }
  const gpu::Image& image() const { return Pixels(); }
  // Changes the size; the pixels become transparent black.
  void Reinitialize(int width, int height);
  // Copies a rectangle of a render texture (origin bottom left) to (destX, destY).
  bool ReadPixels(RenderTexture& source, Rect area, int destX, int destY);

  // Sends the CPU pixels to the GPU (making the texture on `device`, or the current
  // render system's, the first time). False when there is no device yet.
  bool Apply(gpu::Device* device = nullptr);
  // The GPU texture, made (and filled) on first use; null without a device.
  const std::shared_ptr<gpu::Texture>& texture();

  // Replaces size and pixels with a PNG's; false (logged) for bytes that are not a PNG,
  // which leaves the texture as it was.
  bool LoadImage(std::span<const std::uint8_t> png);
  std::vector<std::uint8_t> EncodeToPNG() const;

  // From now on the CPU copy is freed whenever the GPU texture holds the pixels (at once,
  // if it already does).
  void ReleasePixelsOnceUploaded();
  // Whether the pixels are in CPU memory now (false while only the GPU holds them).
  bool HoldsPixels() const { return !_image.rgba.empty(); }

 private:
  // The CPU pixels, read back from the GPU first if they were given up.
  gpu::Image& Pixels() const;
  void ReleaseIfUploaded();

  mutable gpu::Image _image;  // width and height stay set while the pixels are released
  mutable bool _releaseOnUpload = false;
  gpu::TextureOptions _options;
  std::shared_ptr<gpu::Texture> _texture;
};

}  // namespace engine
