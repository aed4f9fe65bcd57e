/*
 * Makes one part of a picture tappable and fades its colour in. Awake blackens the part and, if it
 * has no polygon collider, builds one from its opaque outlines. A press goes through ClickAction
 * to the manager, which calls StartColouring when the colour should change, and Update then raises
 * the alpha until the fade ends.
 */
#include "app/games/painting/ColoringGame_ColorTap.h"

#include <algorithm>

#include "app/games/painting/ColoringGame_Manager.h"
#include "app/games/painting/SpriteShape.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"

void ColoringGame_ColorTap::Awake() {
  _spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // The manager recognises an uncoloured part by this black, so the tint must be in place before
  // the first tap.
  if (_spriteRenderer) _spriteRenderer->SetColor(engine::Color::Black());
  // Presses land where the part is drawn, not anywhere in its box.
  if (!GetComponent<engine::PolygonCollider2D>() && _spriteRenderer && _spriteRenderer->sprite()) {
    const auto& sprite = _spriteRenderer->sprite();
    std::shared_ptr<const engine::gpu::Image> pixels = sprite->pixels;
    if (!pixels && sprite->texture) pixels = std::make_shared<const engine::gpu::Image>(sprite->texture->ReadPixels());
    auto outlines = PaintingGame::OpaqueOutlines(*sprite, pixels.get(), 32);
    auto* collider = gameObject().AddComponent<engine::PolygonCollider2D>();
    collider->SetPathCount(static_cast<int>(outlines.size()));
    for (std::size_t i = 0; i < outlines.size(); ++i) collider->SetPath(static_cast<int>(i), std::move(outlines[i]));
  }
}

void ColoringGame_ColorTap::Start() { _gameManager = engine::World::Current().FindObjectOfType<ColoringGame_Manager>(); }

void ColoringGame_ColorTap::ClickAction() {
  // Covers a manager that did not exist yet when Start ran.
  if (!_gameManager) _gameManager = engine::World::Current().FindObjectOfType<ColoringGame_Manager>();
  if (_gameManager) _gameManager->OnPartTapped(*this);
}

engine::Color ColoringGame_ColorTap::CurrentColor() const {
  return _spriteRenderer ? _spriteRenderer->color() : engine::Color::Black();
}

void ColoringGame_ColorTap::StartColouring(engine::Color colour) {
  prevColor = colour;
  check = false;
  if (_spriteRenderer) _spriteRenderer->SetColor({colour.r, colour.g, colour.b, 0});
  _fadeStart = engine::World::Current().clock().time();
}

void ColoringGame_ColorTap::Update() {
  // A negative start time means that no fade is running.
  if (_fadeStart < 0 || !_spriteRenderer) return;
  double t = engine::World::Current().clock().time() - _fadeStart;
  // With a fade of 0.2 seconds, 0.05 seconds in gives alpha 0.25; the clamp holds 1 when a long
  // frame overshoots.
  float alpha = std::clamp(static_cast<float>(t / kFadeSeconds), 0.0f, 1.0f);
  engine::Color c = _spriteRenderer->color();
  _spriteRenderer->SetColor({c.r, c.g, c.b, alpha});
  if (alpha >= 1) _fadeStart = -1;
}
