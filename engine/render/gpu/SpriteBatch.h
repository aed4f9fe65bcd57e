#pragma once
// Gathers textured, coloured quads and draws each run that shares texture and material
// (contents and render state) in one draw call. Submission order is kept: quads are
// never reordered, so sorting layers and orders decided above stay true. A Sprites/Default
// material's "_Color" goes into the quads' vertex colours (SpriteTint.h), so materials that
// differ only by it continue one run.
//
//   batch.Begin(camera.viewProjection);
//   for (auto& s : sprites) batch.Draw(s.quad, s.texture, s.material);
//   batch.End();
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/SpriteQuad.h"

namespace engine::gpu {

class SpriteBatch {
 public:
  // Quads per draw call at most; a longer run is split.
  static constexpr int kMaxQuads = 16384;

  explicit SpriteBatch(Device& device) : device_(device) {}

  // Sets the device's view-projection for what follows.
  void Begin(const Mat4& viewProjection);
  // `texture` is bound as the material's _MainTex (nullptr: the material's own). The material is
  // copied when a run starts, so it may be changed or destroyed right after the call.
  void Draw(const SpriteQuad& quad, const std::shared_ptr<Texture>& texture, const Material& material);
  // Draws what is pending; Begin again to go on.
  void Flush();
  void End() { Flush(); }

  int DrawCallsSinceBegin() const { return drawCalls_; }

 private:
  bool Continues(const std::shared_ptr<Texture>& texture, const Material& material) const;
  void StartRun(const std::shared_ptr<Texture>& texture, const Material& material);

  Device& device_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Material material_;  // of the pending run, with _MainTex set and no tint
  Material first_;     // the caller's material that started the run, as it was given
  std::uint64_t textureId_ = 0;
  std::uint64_t materialStamp_ = 0;  // of the caller's latest material, before _MainTex was set
  Color tint_ = Color::White();      // that material's tint, multiplied into each quad's colour
  int quads_ = 0;
  int drawCalls_ = 0;
};

}  // namespace engine::gpu
