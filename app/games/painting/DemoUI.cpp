/*
 * Connects a plain tool bar to the brush. Awake looks up the brush and input controllers once and
 * selects the stroke brush; the buttons then act through the brush's setters. Without a brush they
 * do nothing, and Save needs an active paintable that has a SaveLoad.
 */
#include "app/games/painting/DemoUI.h"

#include "app/games/painting/BrushController.h"
#include "app/games/painting/InputController.h"
#include "app/games/painting/Paintable.h"
#include "app/games/painting/SaveLoad.h"
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace PaintingGame {

namespace {
// The hue, from 0 to 1, is cut into six sectors; c is the strongest channel, x the middle one, and
// m lifts all three to the wanted brightness. Hue 0.25 with s and v at 1 gives sector 1 and x =
// 0.5, so the result is (0.5, 1, 0).
engine::Color FromHsv(float h, float s, float v) {
  float c = v * s, x = c * (1 - std::abs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
  int sector = static_cast<int>(h * 6) % 6;
  float r = 0, g = 0, b = 0;
  if (sector == 0) r = c, g = x;
  else if (sector == 1) r = x, g = c;
  else if (sector == 2) g = c, b = x;
  else if (sector == 3) g = x, b = c;
  else if (sector == 4) r = x, b = c;
  else r = c, b = x;
  return {r + m, g + m, b + m, 1};
}
}  // namespace

void DemoUI::Awake() {
  _brush = engine::World::Current().FindObjectOfType<BrushController>();
  _input = engine::World::Current().FindObjectOfType<InputController>();
  Stroke();
}

void DemoUI::Stroke() { if (_brush) _brush->SetBrushType(BrushType::Stroke); }
void DemoUI::Marker() { if (_brush) _brush->SetBrushType(BrushType::Marker); }
void DemoUI::Spray() { if (_brush) _brush->SetBrushType(BrushType::Spray); }
void DemoUI::Pattern() { if (_brush) _brush->SetBrushType(BrushType::Pattern); }
void DemoUI::Fill() { if (_brush) _brush->SetBrushType(BrushType::Fill); }
void DemoUI::Eraser() { if (_brush) _brush->SetBrushType(BrushType::Eraser); }

void DemoUI::Mirror() {
  if (!_brush) return;
  _brush->SetBrushType(BrushType::Mirror);
  // Changing the brush type later leaves this flag on; SetBrushColor turns it off.
  _brush->SetBrushColorMultiple(true);
}

void DemoUI::Color() {
  engine::Random& rng = engine::Random::Shared();
  if (_brush) _brush->SetBrushColor(FromHsv(rng.Value() * 0.999f, rng.Value(), rng.Value()));
}

void DemoUI::Save() {
  Paintable* p = _input ? _input->ActivePaintable() : nullptr;
  if (p && p->GetSaveLoad()) p->GetSaveLoad()->SavePNG("Test");
}

}  // namespace PaintingGame
