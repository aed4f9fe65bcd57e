/*
 * Turns the first finger's touches into strokes and keeps their undo history. A touch that begins
 * clear of the UI creates a stroke, moving drags it, and lifting or losing the finger lets go of
 * it. Strokes are game objects held in two stacks: Undo hides one and moves it to the redo stack,
 * Redo brings it back, and a new stroke destroys whatever could still be redone. StartUp relies on
 * the camera found in Awake, and the methods that change the stacks finish with UpdateButtons to
 * keep the buttons in step.
 */
#include "app/games/glow/GlowColoringHandler.h"

#include "app/games/glow/ColorProvider.h"
#include "app/games/glow/ColorSelectionToggleHandler.h"
#include "app/games/glow/GlowCameraSetup.h"
#include "app/games/glow/TrailHandler.h"
#include "app/games/glow/UIPanelVisibilityHandler.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Toggle.h"

using engine::Log;
using VedeZerEdodoz::PluginManager;

engine::Ref<GlowColoringHandler>& GlowColoringHandler::InstanceRef() {
  // A function-local static is built on the first call, so it is ready whichever code asks first.
  static engine::Ref<GlowColoringHandler> instance;
  return instance;
}

GlowColoringHandler* GlowColoringHandler::Instance() { return InstanceRef().Get(); }

void GlowColoringHandler::Awake() {
  InstanceRef() = this;
  _camera = engine::Camera::main();
  if (_camera) _camera->transform().SetPosition({0, 0, -10});
  _eventSystem = engine::EventSystem::current();
  if (_canvas) _graphicRaycaster = _canvas->gameObject().GetComponent<engine::GraphicRaycaster>();
  _drawingStack.clear();
  _redoStack.clear();
  // A game without toggles goes on drawing in this first palette colour.
  _activeColor = ColorProvider::GetColor(0);
}

void GlowColoringHandler::StartUp() {
  _trailParentTransform = &engine::GameObject::Create("Trail Parent", &transform())->transform();
  glow::SetCameras(_camera.Get(), _postProcessingCamera.Get(), _canvas.Get());
  // The button callbacks check this Ref at each click, so a button that outlives the handler calls
  // nothing.
  engine::Ref<GlowColoringHandler> self(this);
  auto bind = [&](engine::Button* button, void (GlowColoringHandler::*action)()) {
    if (button)
      button->onClick.Add([self, action] {
        if (self) (self.Get()->*action)();
      });
  };
  bind(_undoBtn.Get(), &GlowColoringHandler::Undo);
  bind(_redoBtn.Get(), &GlowColoringHandler::Redo);
  bind(_deleteBtn.Get(), &GlowColoringHandler::DeleteAll);
  InitToggles();
  UpdateButtons();
}

void GlowColoringHandler::InitToggles() {
  if (!_togglesParent || _togglesParent->childCount() == 0) return;
  engine::Ref<GlowColoringHandler> self(this);
  for (int i = 1; i < _togglesParent->childCount(); ++i) {
    // Child 0 is the rainbow, so child 1 gets colour 0 and child 9 gets colour 8. GetColor clamps,
    // so further children would repeat the ninth colour.
    engine::Color colour = ColorProvider::GetColor(i - 1);
    auto* handler = _togglesParent->GetChild(i)->gameObject().AddComponent<ColorSelectionToggleHandler>();
    handler->InitToggle(colour, [self, colour] {
      if (self) self->SelectColor(colour);
    });
  }
  // Set up after the colour toggles, so that one of them starting out on does not override the
  // rainbow. The swatch is given white because the marker colour is fully transparent.
  engine::GameObject& rainbow = _togglesParent->GetChild(0)->gameObject();
  rainbow.AddComponent<ColorSelectionToggleHandler>()->InitToggle(engine::Color::White(), [self] {
    if (self) self->SelectColor(ColorProvider::kRainbowMarker);
  });
  if (auto* toggle = rainbow.GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
}

void GlowColoringHandler::SelectColor(engine::Color colour) {
  PlayClip(_tapClip);
  _activeColor = colour;
}

void GlowColoringHandler::Update() {
  if (engine::Input::touchCount() == 0) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      OnTouchBegan(touch.position);
      break;
    case engine::TouchPhase::Moved:
      // A touch that began on the UI has no stroke, so sliding from a button onto the drawing area
      // draws nothing.
      if (CurrentTrailObj) UpdatePosition(WorldPoint(touch.position));
      break;
    case engine::TouchPhase::Ended:
    // A finger the system took away (the app lost focus) ends its stroke too: otherwise
    // the sparkles and their sound would go on, and the panels stay away, until the next touch.
    case engine::TouchPhase::Canceled:
      OnTouchEnded();
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
}

void GlowColoringHandler::OnTouchBegan(engine::Vec2 screen) {
  // A refused touch returns before the panels are hidden, so they stay in place while a button is
  // being pressed.
  if (!IsValidTouch(screen)) return;
  SetPanelsVisible(false);
  CreateTrailObj(WorldPoint(screen));
  mouseButtonDown = true;
}

void GlowColoringHandler::OnTouchEnded() {
  mouseButtonDown = false;
  // This only lets go of the stroke; it stays in _drawingStack and on screen.
  CurrentTrailObj = nullptr;
  SetPanelsVisible(true);
}

bool GlowColoringHandler::IsValidTouch(engine::Vec2 screen) const {
  Log::Info("is valid touch method is gettting called ");
  // Every ray caster counts, not only this game's canvas: a finger on the frame's back
  // button, a hub's tabs or the touch blocker must not draw either.
  engine::EventSystem* events = _eventSystem ? _eventSystem.Get() : engine::EventSystem::current();
  // With no event system there is no UI to hit, so the touch may draw.
  if (!events) return true;
  engine::PointerEventData data;
  data.position = screen;
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  return hits.empty();
}

engine::Vec3 GlowColoringHandler::WorldPoint(engine::Vec2 screen) const {
  engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::main();
  // Without a camera the screen coordinates are used unchanged.
  if (!camera) return {screen.x, screen.y, 0};
  engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Depth is set to 0 because strokes lie on that plane, while Awake places the camera at -10.
  return {world.x, world.y, 0};
}

// Update calls UpdatePosition only while CurrentTrailObj is set, so an override must set it for
// its strokes to follow the finger.
void GlowColoringHandler::CreateTrailObj(engine::Vec3 targetPos) {
  Log::Info("Trail object is getting created ");
  if (!_trailPrefab.build) return;
  engine::GameObject* stroke = _trailPrefab.Instantiate(_trailParentTransform.Get());
  if (!stroke) return;
  // Position and colour are both set before BeginAtCurrentPosition, so the stroke already stands
  // under the finger when its trail begins.
  stroke->transform().SetPosition({targetPos.x, targetPos.y, 0});
  CurrentTrailObj = stroke;
  if (auto* trail = stroke->GetComponent<TrailHandler>()) {
    if (ColorProvider::IsRainbow(_activeColor))
      trail->SetRainbowColor();
    else
      trail->SetColor(_activeColor);
    trail->BeginAtCurrentPosition();
  }
  _drawingStack.emplace_back(stroke);
  // Draw A and B, undo B, then draw C: B is destroyed and Redo has nothing left. The check matters
  // because DestroyAll plays the delete clip even for an empty stack.
  if (!_redoStack.empty()) DestroyAll(_redoStack);
  UpdateButtons();
}

void GlowColoringHandler::UpdatePosition(engine::Vec3 pos) {
  if (CurrentTrailObj) CurrentTrailObj->transform().SetPosition(pos);
}

void GlowColoringHandler::Undo() {
  Log::Info("Undo method got called ");
  if (_drawingStack.empty()) return;
  engine::Ref<engine::GameObject> stroke = _drawingStack.back();
  _drawingStack.pop_back();
  // The stroke is hidden rather than destroyed, so Redo can show the same object again.
  if (stroke) stroke->SetActive(false);
  _redoStack.push_back(stroke);
  PlayClip(_tapClip);
  UpdateButtons();
}

void GlowColoringHandler::Redo() {
  Log::Info("redo method is got called ");
  if (_redoStack.empty()) return;
  engine::Ref<engine::GameObject> stroke = _redoStack.back();
  _redoStack.pop_back();
  if (stroke) stroke->SetActive(true);
  // It returns to the top, so undoing twice and redoing twice restores the original order.
  _drawingStack.push_back(stroke);
  PlayClip(_tapClip);
  UpdateButtons();
}

// Undone strokes go as well, so nothing can be brought back by Redo afterwards.
void GlowColoringHandler::DeleteAll() {
  DestroyAll(_drawingStack);
  DestroyAll(_redoStack);
  UpdateButtons();
}

void GlowColoringHandler::DestroyAll(std::vector<engine::Ref<engine::GameObject>>& stack) {
  for (auto& stroke : stack)
    if (stroke) engine::Destroy(stroke.Get());
  // The stack is emptied at once, so neither Undo nor Redo can pick up a stroke that is being
  // destroyed.
  stack.clear();
  PlayClip(_deleteClip);
}

void GlowColoringHandler::UpdateButtons() {
  Log::Info("Update buttons is getting called");
  bool drawn = !_drawingStack.empty();
  if (_undoBtn) _undoBtn->SetInteractable(drawn);
  // Delete follows the drawn strokes alone: once all of them are undone, only Redo is on.
  if (_deleteBtn) _deleteBtn->SetInteractable(drawn);
  if (_redoBtn) _redoBtn->SetInteractable(!_redoStack.empty());
}

void GlowColoringHandler::SetPanelsVisible(bool visible) {
  if (_uiPanelVisibilityHandler) _uiPanelVisibilityHandler->SetVisibility(visible);
}

void GlowColoringHandler::PlayClip(const Clip& clip) const {
  if (!clip) return;
  if (auto* facade = PluginManager::Instance()) facade->PlaySound(clip);
}

void GlowColoringHandler::OnDestroy() {
  glow::ReleaseCameras(_camera.Get(), _postProcessingCamera.Get());
  // A newer game may already have registered itself in its Awake; clearing without this check
  // would wipe out that entry.
  if (InstanceRef().Get() == this) InstanceRef() = nullptr;
}
