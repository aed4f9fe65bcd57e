#pragma once
// Turns a finger's path over a paintable into evenly spaced stamp points for the
// RenderingController. Sits on the render camera, whose view is the paint layer: a point
// on the pressed paintable maps to the same place of the camera's view.
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace PaintingGame {

class Paintable;

class InputController : public engine::Component {
 public:
  // Raised when a press lands on a paintable, before its first stamp is drawn.
  static inline engine::Event<Paintable*> OnFoundPaintable;

  // --- set on the template
  bool isEnabled = true;
  bool isContinuous = true;  // moving the finger paints (not only the press)
  float steps = 10;          // stamp spacing, screen pixels
  engine::ObjectTemplate trailObj;
  int layer = ~0;  // hit test of the pointer
  // Parts come in many sizes, each with a layer of its own picture's size. With a height
  // set here, a press sets the render camera's half height to the pressed layer's height
  // over it, so a brush is as many layer pixels across on every part (0: leave it).
  float layerReferenceHeight = 0;

  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool on) { isEnabled = on; }
  bool IsContinuous() const { return isContinuous; }
  void SetIsContinuous(bool on) { isContinuous = on; }

  Paintable* ActivePaintable() const { return _active.Get(); }
  Paintable* PrevPaintable() const { return _prev.Get(); }
  std::vector<engine::Vec3>& Points() { return _points; }
  engine::Camera* RenderCamera() const { return _renderCamera; }

  void SetTrailColor(engine::Color colour);

  // The pointer's three moments, in screen pixels; Update feeds them from the input.
  void PointerDown(engine::Vec2 screen, int layerMask);
  void PointerMove(engine::Vec2 screen);
  void PointerUp();

  void CreateStamp(float x, float y);
  void CreateStamps();
  static engine::Vec3 Curve(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);

  std::string TypeName() const override { return "InputController"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Paintable* PaintableAt(engine::Vec2 screen, int layerMask) const;
  void MoveTrail(engine::Vec2 screen, bool restart);

  engine::Camera* _renderCamera = nullptr;
  engine::Vec3 prevMousePos, currMousePos;
  engine::Ref<Paintable> _active, _prev;
  std::vector<engine::Vec3> _points;
  engine::Ref<engine::GameObject> _trailEffects;
};

}  // namespace PaintingGame
