/*
 * Does the bookkeeping that textures share whatever device made them, and leaves moving the pixels
 * to the virtual Upload, Download and ApplyOptions. An update is checked first, then raises the
 * version, refreshes what is known about opacity and reaches Upload last, so a refused one changes
 * nothing. A process-wide set of live textures, guarded by one mutex, serves the counts and
 * labels.
 */
#include "engine/render/gpu/Texture.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/gpu/OpaqueCore.h"

namespace engine::gpu {

// Relaxed order is enough, since only uniqueness matters. Counting starts at 1, which leaves 0
// free to mean "no texture", as SpriteBatch uses it.
std::uint64_t NextResourceId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

namespace {
std::mutex liveMutex;
std::unordered_set<const Texture*>& Live() {
  static std::unordered_set<const Texture*> live;
  return live;
}
}  // namespace

Texture::Texture(int width, int height, TextureOptions options)
    : width_(width), height_(height), options_(options), id_(NextResourceId()) {
  std::lock_guard lock(liveMutex);
  Live().insert(this);
}

Texture::~Texture() {
  std::lock_guard lock(liveMutex);
  Live().erase(this);
}

std::size_t Texture::LiveCount() {
  std::lock_guard lock(liveMutex);
  return Live().size();
}

std::vector<std::string> Texture::LiveLabels() {
  std::lock_guard lock(liveMutex);
  std::vector<std::string> labels;
  // The destructor takes the same lock before the members go, so each pointer in the set can still
  // be read here.
  for (const Texture* t : Live())
    labels.push_back(t->Label() + " " + std::to_string(t->Width()) + "x" + std::to_string(t->Height()));
  return labels;
}

std::string Texture::Label() const {
  return name_.empty() ? std::to_string(width_) + "x" + std::to_string(height_) + " texture"
                       : "Texture " + name_;
}

void Texture::SetFilter(TextureFilter filter) {
  if (options_.filter == filter) return;
  options_.filter = filter;
  ++version_;
  ApplyOptions();
}

void Texture::SetWrap(TextureWrap wrap) {
  if (options_.wrap == wrap) return;
  options_.wrap = wrap;
  ++version_;
  ApplyOptions();
}

bool Texture::Update(std::span<const std::uint8_t> rgba) {
  return UpdateRegion({0, 0, width_, height_}, rgba);
}

bool Texture::Update(const Image& image) {
  if (image.width != width_ || image.height != height_) {
    Log::Error(Label() + " update ignored: image is " + std::to_string(image.width) + "x" +
               std::to_string(image.height) + ", texture is " + std::to_string(width_) + "x" +
               std::to_string(height_));
    return false;
  }
  return Update(std::span<const std::uint8_t>(image.rgba));
}

bool Texture::UpdateRegion(IntRect area, std::span<const std::uint8_t> rgba) {
  // The intersection equals `area` only when all of it lies inside: on a 64x64 texture {60, 0, 8,
  // 8} is cut to {60, 0, 4, 8} and refused.
  if (area.Empty() || IntRect::Intersect(area, {0, 0, width_, height_}) != area) {
    Log::Error(Label() + " update ignored: region outside the texture");
    return false;
  }
  std::size_t expected = static_cast<std::size_t>(area.width) * area.height * 4;
  if (rgba.size() != expected) {
    Log::Error(Label() + " update ignored: got " + std::to_string(rgba.size()) + " bytes, expected " +
               std::to_string(expected));
    return false;
  }
  ++version_;
  NotePixels(rgba, area == IntRect{0, 0, width_, height_}, area);
  Upload(area, rgba.data());
  return true;
}

void Texture::NotePixels(std::span<const std::uint8_t> rgba, bool whole, IntRect area) {
  bool solid = !rgba.empty();
  // Alpha is every fourth byte, from index 3; the scan stops at the first one below 255.
  for (std::size_t i = 3; solid && i < rgba.size(); i += 4) solid = rgba[i] == 255;
  // A partial update can take the opaque flag away but never grant it, because the texels outside
  // the area may be see-through.
  opaque_ = solid && (whole || opaque_);
  if (whole) {
    core_ = FindOpaqueCore(width_, height_, rgba);
  } else if (!solid && !IntRect::Intersect(area, core_).Empty()) {
    // Painted with see-through texels where the core was: no longer known to be opaque.
    core_ = {};
  }
}

Rect Texture::OpaqueCoreUv() const {
  if (core_.Empty()) return {};
  float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // A core 128 texels wide starting at x = 64 in a 256-wide texture gives x 0.25 and width 0.5.
  return {core_.x / w, core_.y / h, core_.width / w, core_.height / h};
}

Image Texture::ReadPixels() const { return Download(); }

}  // namespace engine::gpu
