/*
 * Keeps a paintable copy of a nail's picture in memory and mirrors it to a texture on the nail's
 * material. Start builds the texture and both buffers in a fixed order; after that, changes to
 * m_pixels reach the screen through UploadPixels. Without a render device the buffers are still
 * filled and only the texture work is skipped.
 */
#include "app/games/nails/Coloring_Mesh.h"

#include "app/games/nails/NailShader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/Device.h"

void Coloring_Mesh::Awake() { m_Nail_Renderer = GetComponent<engine::MeshRenderer>(); }

void Coloring_Mesh::Start() {
  if (!m_Nail_Sprite) {
    engine::Log::Error("Coloring_Mesh: " + name() + " has no nail picture; it cannot be painted");
    return;
  }
  std::shared_ptr<engine::gpu::Material> material;
  if (m_Nail_Renderer) {
    material = m_Nail_Renderer->material();
    if (!material) {
      material = nails::MakeNailMaterial();
      m_Nail_Renderer->SetMaterial(material);
    }
    // The plain picture goes in first so the nail has something to show when no device can make a
    // drawing texture; the drawing texture replaces it further down.
    material->SetTexture(m_TargetTexture, m_Nail_Sprite->texture());
    if (m_Nail_Mask) material->SetTexture(m_MaskTexture, m_Nail_Mask->texture());
  }
  m_texWidth = m_Nail_Sprite->width();
  m_texHeight = m_Nail_Sprite->height();
  m_drawingTexture.reset();
  MakeDrawingTexture();
  ReadClearingImage();
  if (material && m_drawingTexture) material->SetTexture(m_TargetTexture, m_drawingTexture);
  m_pixels.assign(m_clearPixels.size(), 0);
  FillPixelsWithClearPixels();
}

void Coloring_Mesh::MakeDrawingTexture() {
  engine::gpu::Device* device = engine::RenderSystem::CurrentDevice();
  if (!device) return;
  // Point sampling and clamped edges: each painted texel shows exactly where it was put.
  engine::gpu::TextureOptions options;
  options.filter = engine::gpu::TextureFilter::Point;
  options.wrap = engine::gpu::TextureWrap::Clamp;
  m_drawingTexture = device->CreateTexture(m_texWidth, m_texHeight, {}, options);
}

void Coloring_Mesh::ReadClearingImage() {
  std::span<const std::uint8_t> source = m_Nail_Sprite->GetRawTextureData();
  m_clearPixels.assign(source.begin(), source.end());
  if (m_drawingTexture) m_drawingTexture->Update(m_clearPixels);
}

void Coloring_Mesh::FillPixelsWithClearPixels() {
  m_pixels = m_clearPixels;
  if (m_drawingTexture) m_drawingTexture->Update(m_clearPixels);
}

void Coloring_Mesh::UploadPixels() {
  // The count rises even when there is no texture to send to.
  ++m_Upload_Count;
  if (m_drawingTexture) m_drawingTexture->Update(m_pixels);
}
