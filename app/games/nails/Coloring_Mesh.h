#pragma once
// One nail's paint: a CPU copy of the nail's picture that the painter writes texel by
// texel, the unpainted picture kept beside it for the eraser, and the texture the nail's
// material shows. The buffers are made the first time the nail is painted and keep their
// paint for as long as the nail lives.
//
// Layout of both buffers: texel (x, y) is bytes 4 * (x + y * width) .. +3, R G B A, row 0
// at the bottom, as texture coordinates run.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gpu/Texture.h"

class Coloring_Mesh : public engine::Component {
 public:
  static constexpr const char* m_TargetTexture = "_MainTex";
  static constexpr const char* m_MaskTexture = "_MaskTex";

  // --- set on the template
  std::shared_ptr<engine::Texture2D> m_Nail_Sprite;  // the unpainted nail, what the eraser restores
  std::shared_ptr<engine::Texture2D> m_Nail_Mask;    // where the nail is

  engine::Ref<engine::MeshRenderer> m_Nail_Renderer;
  std::shared_ptr<engine::gpu::Texture> m_drawingTexture;  // null without a render device
  int m_texWidth = 0;
  int m_texHeight = 0;
  std::vector<std::uint8_t> m_pixels;
  std::vector<std::uint8_t> m_clearPixels;
  // Raw uploads of m_pixels so far (each one whole buffer).
  int m_Upload_Count = 0;

  bool HasCanvas() const { return !m_pixels.empty(); }
  void ReadClearingImage();
  void FillPixelsWithClearPixels();
  // Sends the whole working buffer to the texture as one raw block.
  void UploadPixels();

  std::string TypeName() const override { return "Coloring_Mesh"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MakeDrawingTexture();
};
