/*
 * Turns the first touch or the mouse into stamp points for the paint layer. Update sorts input
 * into press, move and lift: a press picks the paintable, announces it and places one stamp, moves
 * fill the path with more, and a lift lets go. _active ties these together, since moves without it
 * are ignored. The previous and current positions are in screen pixels and mark the ends of the
 * latest stretch; CreateStamp converts to layer coordinates and appends to _points.
 */
#include "app/games/painting/InputController.h"

#include <cmath>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/painting/Paintable.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace PaintingGame {

namespace {

// Phones read the first touch; everywhere else the pointer, which the desktop's mouse and
// the headless runner's taps both drive.
#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
constexpr bool kTouchPlatform = true;
#else
constexpr bool kTouchPlatform = false;
#endif

// The sorting layer outweighs the order inside it: layer 1 with order 5 gives 100005 and beats
// layer 0 with order 900. This holds while orders stay far below 100000.
int DrawOrder(const Paintable* p) {
  engine::SpriteRenderer* r = p->Renderer();
  return r ? r->sortingLayerID() * 100000 + r->sortingOrder() : 0;
}

}  // namespace

void InputController::Awake() { _renderCamera = GetComponent<engine::Camera>(); }

void InputController::Start() {
  if (!trailObj.build) return;
  _trailEffects = trailObj.Instantiate(&transform());
  // The effect stays hidden until the first press restarts it through MoveTrail.
  if (_trailEffects) _trailEffects->SetActive(false);
}

void InputController::SetTrailColor(engine::Color colour) {
  if (!_trailEffects) return;
  if (auto* handler = _trailEffects->GetComponent<CustomColorHandler>()) handler->SetColor(colour);
}

void InputController::Update() {
  if (kTouchPlatform) {
    if (engine::Input::touchCount() == 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) PointerDown(touch.position, engine::Physics2D::kDefaultRaycastLayers);
    else if (touch.phase == engine::TouchPhase::Moved) PointerMove(touch.position);
    else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) PointerUp();
    return;
  }
  if (!isEnabled) return;
  engine::Vec3 mouse = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) PointerDown({mouse.x, mouse.y}, layer);
  else if (engine::Input::GetMouseButton(0)) PointerMove({mouse.x, mouse.y});
  // Tested on its own rather than as an else, so a press and lift in the same frame still release
  // the paintable.
  if (engine::Input::GetMouseButtonUp(0)) PointerUp();
}

Paintable* InputController::PaintableAt(engine::Vec2 screen, int layerMask) const {
  engine::Camera* main = engine::Camera::main();
  if (!main) return nullptr;
  engine::Vec3 world = main->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Parts of a picture may overlap; the one drawn on top is the one the finger sees.
  Paintable* best = nullptr;
  for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({world.x, world.y}, layerMask)) {
    Paintable* p = c ? c->GetComponent<Paintable>() : nullptr;
    // On equal draw order the later collider in the list wins; disabled paintables are passed
    // over.
    if (p && p->isActiveAndEnabled() && (!best || DrawOrder(p) >= DrawOrder(best))) best = p;
  }
  return best;
}

void InputController::PointerDown(engine::Vec2 screen, int layerMask) {
  Paintable* hit = PaintableAt(screen, layerMask);
  if (!hit) return;
  _prev = _active;
  _active = hit;
  // Must precede CreateStamp, which reads this size. A layer 1000 high with a reference height of
  // 200 gives 5.
  if (layerReferenceHeight > 0 && _renderCamera && hit->TexHeight() > 0)
    _renderCamera->orthographicSize = hit->TexHeight() / layerReferenceHeight;
  // Listeners run before the first stamp, which lets the history copy the layer while it is still
  // untouched.
  OnFoundPaintable.Invoke(hit);
  // Both ends start at the press, so the first move draws from here and not from the last stroke.
  currMousePos = prevMousePos = {screen.x, screen.y, 0};
  CreateStamp(screen.x, screen.y);
  MoveTrail(screen, true);
}

void InputController::PointerMove(engine::Vec2 screen) {
  if (!isContinuous || !_active) return;
  // A finger held still adds no stamps.
  if (screen.x == currMousePos.x && screen.y == currMousePos.y) return;
  MoveTrail(screen, false);
  currMousePos = {screen.x, screen.y, 0};
  CreateStamps();
  // Moved up only after CreateStamps, which needs both ends of the stretch.
  prevMousePos = currMousePos;
}

void InputController::PointerUp() { _active = nullptr; }

void InputController::MoveTrail(engine::Vec2 screen, bool restart) {
  engine::Camera* main = engine::Camera::main();
  if (!_trailEffects || !main) return;
  engine::Vec3 world = main->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Switched off before the jump and on after it, so the effect restarts at the new spot.
  if (restart) _trailEffects->SetActive(false);
  _trailEffects->transform().SetPosition({world.x, world.y, 0});
  if (restart) _trailEffects->SetActive(true);
}

// A quadratic Bezier curve. CreateStamps passes the midpoint as p1, which makes it a straight line
// with even spacing: from 0 to 10 with middle 5, t = 0.25 gives 1.875 + 0.625 = 2.5.
engine::Vec3 InputController::Curve(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2) {
  float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void InputController::CreateStamps() {
  float d = engine::Vec3::Distance(prevMousePos, currMousePos);
  // A distance of 25 with steps of 10 gives 3 stamps, at t = 0, 1/3 and 2/3; the end is left for
  // the next stretch to begin with. The 0.01 floor prevents division by zero, and a zero distance
  // gives no stamps.
  int n = static_cast<int>(std::ceil(d / std::max(steps, 0.01f)));
  engine::Vec3 mid = engine::Vec3::Lerp(prevMousePos, currMousePos, 0.5f);
  for (int i = 0; i < n; ++i) {
    engine::Vec3 p = Curve(static_cast<float>(i) / n, prevMousePos, mid, currMousePos);
    CreateStamp(p.x, p.y);
  }
}

void InputController::CreateStamp(float x, float y) {
  engine::Camera* main = engine::Camera::main();
  if (!_active || !main || !_renderCamera || !_active->Renderer()) return;
  float h = _renderCamera->orthographicSize;
  float wHeight = 2 * h, wWidth = 2 * h * _renderCamera->aspect();
  engine::Vec3 w = main->ScreenToWorldPoint({x, y, 0});
  engine::Bounds b = _active->Renderer()->bounds();
  engine::Vec3 size = b.size(), pos = _active->transform().position();
  // A flat renderer has no extent to divide by, so it gets no stamp.
  if (size.x <= 0 || size.y <= 0) return;
  // The offset from the part's position is rescaled from the part's drawn size to the render
  // camera's view. With h = 5 and aspect 1 the view is 10 wide, so a press 1 unit right on a part
  // 4 wide lands at 2.5. The third value carries h along with the point.
  _points.push_back({(w.x - pos.x) * wWidth / size.x, (w.y - pos.y) * wHeight / size.y, h});
}

}  // namespace PaintingGame
