#pragma once
// Drawing with light: every finger stroke leaves a line in the chosen colour (or a rainbow
// along it) with sparkles and a soft sound at the fingertip. Strokes pile up under "Trail
// Parent" and can be undone, redone and deleted all at once. Mirror and mandala drawing
// are this game with more strokes per finger (they override CreateTrailObj and
// UpdatePosition).
//
// The lines are drawn in plain colour; the glow is the bloom of the post-processing
// camera, whose stack the main camera joins while the game is on screen.
#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class EventSystem;
class GameObject;
class GraphicRaycaster;
class Transform;
}  // namespace engine
class UIPanelVisibilityHandler;

class GlowColoringHandler : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  // The glow game on screen (the last one created), or null.
  static GlowColoringHandler* Instance();

  // Set in the template.
  engine::Ref<engine::Canvas> _canvas;
  engine::ObjectTemplate _trailPrefab;
  engine::Ref<engine::Camera> _postProcessingCamera;
  engine::Ref<engine::Button> _undoBtn, _redoBtn, _deleteBtn;
  Clip _tapClip, _deleteClip;
  // Child 0 is the rainbow toggle, children 1 … n the colour toggles.
  engine::Ref<engine::Transform> _togglesParent;
  engine::Ref<UIPanelVisibilityHandler> _uiPanelVisibilityHandler;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::EventSystem> _eventSystem;
  engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
  engine::Color _activeColor;
  engine::Ref<engine::GameObject> CurrentTrailObj;
  engine::Ref<engine::Transform> _trailParentTransform;
  std::vector<engine::Ref<engine::GameObject>> _drawingStack;  // the top is the back
  std::vector<engine::Ref<engine::GameObject>> _redoStack;
  bool mouseButtonDown = false;

  virtual void CreateTrailObj(engine::Vec3 targetPos);
  virtual void UpdatePosition(engine::Vec3 pos);

  void Undo();
  void Redo();
  void DeleteAll();
  void UpdateButtons();

  std::string TypeName() const override { return "GlowColoringHandler"; }

 protected:
  void Awake() override;
  void Start() override { StartUp(); }
  void Update() override;
  void OnDestroy() override;

  // Run when the component starts: the stroke parent, the cameras, the buttons, the toggles.
  virtual void StartUp();
  void PlayClip(const Clip& clip) const;

 private:
  void InitToggles();
  void SelectColor(engine::Color colour);
  void OnTouchBegan(engine::Vec2 screen);
  void OnTouchEnded();
  bool IsValidTouch(engine::Vec2 screen) const;
  engine::Vec3 WorldPoint(engine::Vec2 screen) const;
  void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& stack);
  void SetPanelsVisible(bool visible);

  static engine::Ref<GlowColoringHandler>& InstanceRef();
};
