/*
 * Keeps one process-wide glyph atlas and mirrors its pages to GPU textures on demand. PageTexture
 * finds the device's set of copies, then creates or refreshes the single page asked for by
 * comparing version numbers.
 */
#include "engine/ui/TextAtlas.h"

#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/Texture.h"

namespace engine::ui {

namespace {

// Devices are told apart by their white texture's resource id, which is never reused,
// so a new device made where an old one lived gets fresh copies.
std::uint64_t KeyOf(gpu::Device& device) {
  const auto& white = device.WhiteTexture();
  // A device without a white texture is told apart by its address instead.
  return white ? white->Id() : reinterpret_cast<std::uintptr_t>(&device);
}

}  // namespace

TextAtlas& TextAtlas::Shared() {
  static TextAtlas atlas;
  return atlas;
}

void TextAtlas::Clear() {
  _atlas.Clear();
  _devices.clear();
  // Makes cached text layouts stop matching, as their keys hold this number.
  ++_generation;
}

std::shared_ptr<gpu::Texture> TextAtlas::PageTexture(gpu::Device& device, int page) {
  if (page < 0 || page >= _atlas.PageCount()) return nullptr;
  std::uint64_t key = KeyOf(device);
  DeviceCopies* copies = nullptr;
  for (auto& d : _devices)
    if (d.deviceKey == key) copies = &d;
  if (!copies) copies = &_devices.emplace_back(DeviceCopies{key, {}});
  // Slots fill lazily: asking for page 2 first makes three, with 0 and 1 empty until requested.
  if (static_cast<int>(copies->pages.size()) <= page) copies->pages.resize(static_cast<std::size_t>(page) + 1);

  const text::AtlasPage& source = _atlas.Page(page);
  PageCopy& copy = copies->pages[static_cast<std::size_t>(page)];
  // If creation fails the texture stays null, so the next call tries again.
  if (!copy.texture) {
    copy.texture = device.CreateTexture(source.Size(), source.Size(), source.Pixels(),
                                        {gpu::TextureFilter::Bilinear, gpu::TextureWrap::Clamp});
    if (copy.texture) copy.texture->SetName("Glyph atlas page " + std::to_string(page));
    copy.version = source.Version();
  } else if (copy.version != source.Version()) {
    copy.texture->Update(source.Pixels());
    copy.version = source.Version();
  }
  return copy.texture;
}

}  // namespace engine::ui
