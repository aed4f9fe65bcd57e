/*
 * Gives a sprite a paint layer of its own. Setup, run from Awake, collects or adds the components,
 * creates _buffer, builds the material that lays it over the sprite, and clears it last.
 * ClearBuffer can be called again later to start the picture over.
 */
#include "app/games/painting/Paintable.h"

#include <algorithm>

#include "app/games/painting/PaintShaders.h"
#include "app/games/painting/SaveLoad.h"
#include "app/games/painting/SpriteShape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gpu/BuiltinShaders.h"

namespace PaintingGame {

void Paintable::Setup() {
  _renderer = GetComponent<engine::SpriteRenderer>();
  _sprite = _renderer ? _renderer->sprite() : nullptr;
  _saveLoad = GetComponent<SaveLoad>();
  if (!_saveLoad) _saveLoad = gameObject().AddComponent<SaveLoad>();
  // Needs _sprite, so it must follow the renderer lookup.
  AddCollider();

  engine::PixelSize screen = engine::RenderSystem::CurrentFrameSize();
  // An object without a sprite also gets a layer of the frame's size, but only useScreenSize
  // changes its scale.
  if (useScreenSize || !_sprite) {
    _texWidth = screen.x;
    _texHeight = screen.y;
    float h = engine::Camera::main() ? engine::Camera::main()->orthographicSize : 5.0f;
    float aspect = screen.y > 0 ? static_cast<float>(screen.x) / screen.y : 1.0f;
    // Makes a one-unit object fill the main camera's view: half height 5 on a 1920 by 1080 frame
    // gives about 17.8 by 10.
    if (useScreenSize) transform().SetLocalScale({2 * h * aspect, 2 * h, 1});
  } else {
    _texWidth = static_cast<int>(_sprite->rect.width);
    _texHeight = static_cast<int>(_sprite->rect.height);
  }
  // Values below 1 would give an empty or negative size. A 200 by 100 sprite at texScale 2 gets a
  // 400 by 200 buffer, while TexWidth and TexHeight stay 200 and 100.
  texScale = std::max(1, texScale);
  _buffer = std::make_shared<engine::RenderTexture>(_texWidth * texScale, _texHeight * texScale, 0);
  _buffer->SetFilterMode(engine::gpu::TextureFilter::Bilinear);
  if (!_buffer->Create()) engine::Log::Warning("Paintable " + name() + " has no paint layer (no device)");

  _mat = std::make_shared<engine::gpu::Material>(SpriteMaterial());
  if (_sprite) _mat->SetMainTexture(_sprite->texture);
  _mat->SetTexture("_OverlayTex", _buffer->texture());
  _mat->SetFloat("_OverlayOpacity", 1);
  _mat->SetFloat("_HideBase", hideBase ? 1.0f : 0.0f);
  if (_renderer) _renderer->SetMaterial(_mat);
  ClearBuffer();
}

void Paintable::AddCollider() {
  _collider = GetComponent<engine::PolygonCollider2D>();
  // A collider already on the object is kept with its own paths; without a sprite there is nothing
  // to outline.
  if (_collider || !_sprite) return;
  _collider = gameObject().AddComponent<engine::PolygonCollider2D>();
  // The art keeps no CPU copy; one read-back when the picture opens is cheap enough.
  std::shared_ptr<const engine::gpu::Image> pixels = _sprite->pixels;
  if (!pixels && _sprite->texture) pixels = std::make_shared<const engine::gpu::Image>(_sprite->texture->ReadPixels());
  auto outlines = OpaqueOutlines(*_sprite, pixels.get());
  _collider->SetPathCount(static_cast<int>(outlines.size()));
  for (std::size_t i = 0; i < outlines.size(); ++i) _collider->SetPath(static_cast<int>(i), std::move(outlines[i]));
}

void Paintable::ClearBuffer() {
  if (!_buffer) return;
  // The active target is put back after the clear, so a call in the middle of other drawing does
  // not redirect what follows.
  std::shared_ptr<engine::RenderTexture> previous = engine::Graphics::activeTarget();
  engine::Graphics::SetRenderTarget(_buffer);
  // transparent takes precedence over initColor; initTexture, when in use, is drawn over either.
  engine::Graphics::ClearRenderTarget(true, true, transparent ? engine::Color::Clear() : initColor);
  engine::Graphics::SetRenderTarget(previous);
  if (useTexture && initTexture) {
    engine::gpu::Material copy(engine::gpu::shaders::kUnlitTexture);
    engine::Graphics::Blit(initTexture, _buffer.get(), copy);
  }
}

}  // namespace PaintingGame
