/*
 * Looks up the recorded material's main texture, turning a missing one into id 0.
 */
#include "engine/render/null/DrawRecord.h"

#include "engine/render/gpu/Texture.h"

namespace engine::gpu {

std::uint64_t DrawRecord::MainTextureId() const {
  std::shared_ptr<Texture> texture = material.GetTexture("_MainTex");
  return texture ? texture->Id() : 0;
}

}  // namespace engine::gpu
