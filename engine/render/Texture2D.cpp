/*
 * Keeps one picture as a CPU image and a GPU texture and moves it between them. Pixel reads and
 * edits go through Pixels(), which fetches a released image back first; Apply sends the image the
 * other way, into the existing texture if the size matches and into a new one otherwise. The image
 * keeps its width and height while its bytes are gone, so size checks can use _image directly.
 * Edits change only the CPU side until Apply runs.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/Png.h"

namespace engine {

// At least one pixel each way: GetPixel takes remainders by the size and clamps to size - 1, and
// neither works with 0.
Texture2D::Texture2D(int width, int height) : _image(std::max(1, width), std::max(1, height)) {}

Texture2D::Texture2D(gpu::Image image) : _image(std::move(image)) {
  if (_image.Empty()) _image = gpu::Image(1, 1);
}

void Texture2D::SetFilterMode(gpu::TextureFilter filter) {
  // The option is stored for a texture that Apply creates later; one that already exists is
  // changed directly.
  _options.filter = filter;
  if (_texture) _texture->SetFilter(filter);
}

void Texture2D::SetWrapMode(gpu::TextureWrap wrap) {
  _options.wrap = wrap;
  if (_texture) _texture->SetWrap(wrap);
}

gpu::Image& Texture2D::Pixels() const {
  if (HoldsPixels() || _image.Empty()) return _image;
  // Read or written after the copy was given up: a game works on this picture, so it
  // keeps its pixels from now on.
  _releaseOnUpload = false;
  gpu::Image back = _texture ? _texture->ReadPixels() : gpu::Image{};
  // Without a texture, back is an empty image and fails this test too. The blank replacement has
  // the old size, so coordinates checked against it stay valid.
  if (back.width != _image.width || back.height != _image.height) {
    Log::Error("Texture2D " + name + ": pixels could not be read back from the GPU; they start transparent");
    back = gpu::Image(_image.width, _image.height);
  }
  _image = std::move(back);
  return _image;
}

void Texture2D::ReleasePixelsOnceUploaded() {
  _releaseOnUpload = true;
  ReleaseIfUploaded();
}

void Texture2D::ReleaseIfUploaded() {
  if (!_releaseOnUpload || !_texture) return;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<std::uint8_t>().swap(_image.rgba);
}

Color Texture2D::GetPixel(int x, int y) const {
  const gpu::Image& image = Pixels();
  int w = image.width, h = image.height;
  if (_options.wrap == gpu::TextureWrap::Repeat) {
    // A remainder in C++ keeps the sign of x, hence the second step: with w = 4, x = -1 gives -1,
    // then (-1 + 4) % 4 = 3, the last column.
    x = ((x % w) + w) % w;
    y = ((y % h) + h) % h;
  } else {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
  }
  return image.At(x, y).ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
  // The range is tested before Pixels() is called, so an ignored write does not cause a read-back
  // from the GPU.
  if (x >= 0 && y >= 0 && x < _image.width && y < _image.height) Pixels().Set(x, y, gpu::Pixel::FromColor(c));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at halves: with width 4, u = 0.5 gives fx = 1.5, midway between columns 1
  // and 2. At u = 0 it is -0.5, which floor takes to column -1 for GetPixel to wrap or clamp; a
  // plain cast would give 0.
  float fx = u * _image.width - 0.5f, fy = v * _image.height - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
  const gpu::Image& image = Pixels();
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) out.push_back(image.At(x, y).ToColor());
  return out;
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
  return SetPixels(0, 0, _image.width, _image.height, colors);
}

bool Texture2D::SetPixels(int x, int y, int bw, int bh, std::span<const Color> colors) {
  // Negative sizes are refused on their own, because -2 by -3 would multiply to a matching count
  // of 6.
  if (bw < 0 || bh < 0 || colors.size() != static_cast<std::size_t>(bw) * bh) {
    Log::Error("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a block of " +
               std::to_string(bw) + "x" + std::to_string(bh));
    return false;
  }
  // Colours run row by row from the bottom. SetPixel drops those that fall outside the picture,
  // and the call still succeeds.
  for (int j = 0; j < bh; ++j)
    for (int i = 0; i < bw; ++i) SetPixel(x + i, y + j, colors[static_cast<std::size_t>(j) * bw + i]);
  return true;
}

void Texture2D::Reinitialize(int width, int height) {
  _image = gpu::Image(std::max(1, width), std::max(1, height));
  // The next Apply or texture() makes a texture of the new size; whoever shares the old one keeps
  // it with the old picture.
  _texture.reset();
}

bool Texture2D::ReadPixels(RenderTexture& source, Rect area, int destX, int destY) {
  gpu::Image pixels = source.ReadPixels();
  if (pixels.Empty()) return false;
  gpu::Image& image = Pixels();
  // Fractions are cut off, so a width of 2.9 copies two columns.
  int x0 = static_cast<int>(area.x), y0 = static_cast<int>(area.y);
  for (int j = 0; j < static_cast<int>(area.height); ++j)
    for (int i = 0; i < static_cast<int>(area.width); ++i) {
      int sx = x0 + i, sy = y0 + j, dx = destX + i, dy = destY + j;
      // Both sides are clipped pixel by pixel; destination pixels with no source keep their
      // colour.
      if (sx < 0 || sy < 0 || sx >= pixels.width || sy >= pixels.height) continue;
      if (dx < 0 || dy < 0 || dx >= image.width || dy >= image.height) continue;
      image.Set(dx, dy, pixels.At(sx, sy));
    }
  return true;
}

bool Texture2D::Apply(gpu::Device* device) {
  // Released pixels are the GPU's already: nothing was edited since.
  if (!HoldsPixels() && _texture) return true;
  // Updating in place keeps the same texture object, so materials and sprites that share it show
  // the new picture.
  if (_texture && _texture->Width() == _image.width && _texture->Height() == _image.height) {
    bool updated = _texture->Update(_image);
    ReleaseIfUploaded();
    return updated;
  }
  if (!device) device = RenderSystem::CurrentDevice();
  if (!device) return false;
  _texture = device->CreateTexture(_image, _options);
  if (_texture) _texture->SetName(name);
  ReleaseIfUploaded();
  return _texture != nullptr;
}

// The reference is to the member itself and becomes null when the texture is dropped; copy the
// pointer to hold on to it.
const std::shared_ptr<gpu::Texture>& Texture2D::texture() {
  if (!_texture) Apply();
  return _texture;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
  std::optional<gpu::Image> decoded = gpu::DecodePng(png);
  if (!decoded || decoded->Empty()) {
    Log::Error("Texture2D.LoadImage: not a readable PNG" +
               (name.empty() ? std::string() : " (" + name + ")"));
    return false;
  }
  _image = std::move(*decoded);
  // A texture of another size is dropped and made again on demand. One of the same size is
  // refreshed right here, without a call to Apply.
  if (_texture && (_texture->Width() != _image.width || _texture->Height() != _image.height))
    _texture.reset();
  if (_texture) {
    _texture->Update(_image);
    ReleaseIfUploaded();
  }
  return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return gpu::EncodePng(Pixels()); }

}  // namespace engine
