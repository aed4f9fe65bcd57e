/*
 * Builds the material that draws a nail's paint through its mask. MakeNailMaterial asks for the
 * shader's registration before it creates the material that refers to it by name.
 */
#include "app/games/nails/NailShader.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/ShaderSource.h"

namespace nails {

bool EnsureMaskedNailShader() {
  engine::gpu::Device* device = engine::RenderSystem::CurrentDevice();
  if (!device) return false;
  // The device is asked each time instead of a flag kept here, so a new device gets its own
  // registration.
  if (device->HasShader(kMaskedNailShader)) return true;
  engine::gpu::ShaderSource s;
  s.vertex = engine::gpu::StandardVertexShader();
  // The mask's alpha scales the paint's: paint at 0.8 under a mask of 0.5 comes out at 0.4, and a
  // mask of 0 hides it.
  s.fragment = std::string(engine::gpu::StandardFragmentPrelude()) + R"(
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
void main() {
  vec4 paint = texture(_MainTex, v_UV);
  float mask = texture(_MaskTex, v_UV).a;
  o_Color = vec4(paint.rgb, paint.a * mask);
}
)";
  s.state.blend = engine::gpu::BlendMode::Alpha;
  return device->RegisterShader(kMaskedNailShader, std::move(s));
}

std::shared_ptr<engine::gpu::Material> MakeNailMaterial() {
  EnsureMaskedNailShader();
  auto material = std::make_shared<engine::gpu::Material>(kMaskedNailShader);
  material->SetDepth(false, false);
  return material;
}

}  // namespace nails
