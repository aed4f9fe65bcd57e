/*
 * Runs the colouring book as a loop of loading, colouring and moving on. Start and ButtonAction
 * launch SpawnImage, which loads a picture, slides it in and resets the part counts. Taps arrive
 * in OnPartTapped, which colours the part and starts Victory once the counts match; Victory then
 * calls ButtonAction for the next picture. ButtonAction clears _isClickable, and SpawnImage sets
 * it again when the slide ends or the load fails.
 */
#include "app/games/painting/ColoringGame_Manager.h"

#include "app/games/common/GameFrame.h"
#include "app/games/painting/ColoringGame_ColorTap.h"
#include "app/plugin/audio/SoundManager.h"
#include "app/plugin/audio/WaitForAudioSource.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace {
// Compared with a squared distance over all four channels, so no square root is needed. One 8-bit
// step is about 0.0039, or 0.000015 squared, and already counts as a different colour.
constexpr float kSameColour = 1e-10f;

bool SameColour(engine::Color a, engine::Color b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kSameColour;
}
}  // namespace

// The slot is built on first use, so it does not depend on the order in which statics are
// initialised.
engine::Ref<ColoringGame_Manager>& ColoringGame_Manager::Instance() {
  static engine::Ref<ColoringGame_Manager> ref;
  return ref;
}

std::string ColoringGame_Manager::PictureAddress(int index) { return "/ColoringGame_" + std::to_string(index) + ".prefab"; }

void ColoringGame_Manager::PlayEffect(const Clip& clip) {
  if (SoundManager* sm = SoundManager::Instance(); sm && clip) sm->PlaySound(clip);
}

void ColoringGame_Manager::Awake() {
  // The first manager to wake keeps the slot; OnDestroy empties it only if this object still holds
  // it.
  if (!Instance()) Instance() = this;
  if (SoundManager* sm = SoundManager::Instance()) sm->PlayBgMusic(bgMusic);
  engine::Ref<ColoringGame_Manager> self = this;
  _swipeListener = _swipes.swiped.Add([self](const engine::Swipe& s) {
    if (self) self->OnSwipeAction(s);
  });
}

void ColoringGame_Manager::Start() {
  GameFrame::RenderThroughMainCamera(_gameCanvas.Get());
  StartRoutine(SpawnImage(1));
  GameFrame::SetUpperPanelColor(_upperPanelColor);
  currentColor = startingColor;
  ListenToToggles();
}

void ColoringGame_Manager::ListenToToggles() {
  if (!_colorRectTransform) return;
  engine::Ref<ColoringGame_Manager> self = this;
  for (int i = 0; i < _colorRectTransform->childCount(); ++i) {
    engine::GameObject& child = _colorRectTransform->GetChild(i)->gameObject();
    auto* image = child.GetComponent<engine::Image>();
    auto* toggle = child.GetComponent<engine::Toggle>();
    // Children lacking an image or a toggle are passed over, so the row may also hold decorations.
    if (!image || !toggle) continue;
    engine::Color colour = image->color();
    // The colour is copied now, so tinting the image later does not alter what the toggle selects.
    toggle->onValueChanged.Add([self, colour](bool) {
      if (self) self->ChangeCurrentColor(colour);
    });
  }
}

void ColoringGame_Manager::Update() {
  // The swipe facility: the first finger, from its press to its lift.
  double now = engine::World::Current().clock().time();
  engine::Vec3 p = engine::Input::mousePosition();
  // A frame sends either a press or a move, while the lift is tested separately so that a press
  // and lift within one frame both arrive.
  if (engine::Input::GetMouseButtonDown(0)) _swipes.OnPointerDown({p.x, p.y}, now);
  else if (engine::Input::GetMouseButton(0)) _swipes.OnPointerMove({p.x, p.y}, now);
  if (engine::Input::GetMouseButtonUp(0)) _swipes.OnPointerUp({p.x, p.y}, now);
}

void ColoringGame_Manager::OnDestroy() {
  if (_operationHandle.IsValid()) _operationHandle.Release();
  engine::Log::Info("Unsubscribed Swipe Action");
  _swipes.swiped.Remove(_swipeListener);
  if (Instance().Get() == this) Instance() = nullptr;
}

void ColoringGame_Manager::ButtonAction(int n) {
  // Requests made during a change are dropped, not queued.
  if (!_isClickable) return;
  _isClickable = false;
  // The index wraps at both ends: 29 + 1 becomes 0, and 0 - 1 becomes 29.
  int i = _imageNumber + n;
  if (i < 0) i = PrefabCount - 1;
  if (i >= PrefabCount) i = 0;
  _imageNumber = i;
  PlayEffect(n < 1 ? leftClickSound : rightClickSound);
  StartRoutine(SpawnImage(n));
}

void ColoringGame_Manager::ChangeCurrentColor(engine::Color colour) {
  PlayEffect(clickSound);
  currentColor = colour;
}

void ColoringGame_Manager::PlayButtonClickSound() { PlayEffect(clickSound); }

void ColoringGame_Manager::OnSwipeAction(const engine::Swipe& finger) {
  engine::Vec2 d = finger.delta();
  float length = d.Length();
  // Scaled to unit length, with a near-zero swipe becoming the zero vector. Only the sign of x
  // matters below: leftward brings the next picture, rightward the one before, and a purely
  // vertical swipe nothing.
  d = length > 1e-5f ? d * (1.0f / length) : engine::Vec2{};
  if (d.x < 0) ButtonAction(1);
  else if (d.x > 0) ButtonAction(-1);
}

engine::Routine ColoringGame_Manager::SpawnImage(int dir) {
  // Kept before the wait because _spawnedImage is overwritten below, while the old picture still
  // has to slide out and be destroyed.
  engine::Ref<engine::GameObject> previous = _spawnedImage;
  if (_operationHandle.IsValid()) _operationHandle.Release();
  const std::string address = PictureAddress(_imageNumber);
  _operationHandle = engine::AssetCatalog::Current().LoadAsync(address);
  // A named wait that captures nothing but `this`: a temporary awaiter holding a copy of
  // the handle is destroyed twice by the compiler we build with, freeing the load early.
  engine::WaitUntil loaded([this] { return !_operationHandle.keepWaiting(); });
  co_await loaded;

  auto picture = _operationHandle.Result<engine::ObjectTemplate>();
  engine::GameObject* go = picture ? picture->Instantiate(&transform()) : nullptr;
  if (!go) {
    // The picture on show stays and the next change may come; the ring moves past this one.
    engine::Log::Warning("ColoringGame: picture " + address + " did not load; keeping the one on show");
    _isClickable = true;
    co_return;
  }
  _spawnedImage = go;
  engine::Vec3 home = go->transform().localPosition();
  // With dir 1 the new picture starts 8 units right of its home and moves left, while the old one
  // leaves to the left by the same distance; dir -1 mirrors this.
  go->transform().SetLocalPosition(home + engine::Vec3{dir * Offset, 0, 0});
  _noOfPartsColored = 0;
  // Every direct child counts, so the picture needs one tappable part per direct child for the
  // counts to meet.
  _noOfParts = go->transform().childCount();

  engine::Ref<ColoringGame_Manager> self = this;
  engine::tween::LocalMove(go->transform(), home, WaitTime)->OnComplete([self, previous] {
    if (self) self->_isClickable = true;
    if (previous) engine::Destroy(previous.Get());
  });
  if (previous) {
    engine::Transform& out = previous->transform();
    engine::tween::LocalMove(out, out.localPosition() - engine::Vec3{dir * Offset, 0, 0}, WaitTime);
  }
}

void ColoringGame_Manager::OnPartTapped(ColoringGame_ColorTap& part) {
  PlayEffect(clickSound);
  engine::Transform* picture = part.transform().parent();
  // A part of the picture sliding away must not count toward the one coming in.
  if (!_spawnedImage || !picture || &picture->gameObject() != _spawnedImage.Get()) return;
  // The old colour must be read before StartColouring replaces it, or the part would not be
  // counted.
  if (SameColour(part.CurrentColor(), engine::Color::Black())) _noOfPartsColored += 1;
  // Tapping again with the same colour does not restart the fade; check lets the first tap through
  // whatever prevColor holds.
  if (!part.check && SameColour(part.prevColor, currentColor)) return;
  part.StartColouring(currentColor);
  if (_noOfPartsColored == _noOfParts) {
    // Zeroed so that recolouring a finished part during the tune does not start a second victory.
    _noOfPartsColored = 0;
    StartRoutine(Victory());
  }
}

engine::Routine ColoringGame_Manager::Victory() {
  engine::AudioSource* source = nullptr;
  if (SoundManager* sm = SoundManager::Instance(); sm && !levelComplete.empty())
    source = sm->PlaySound(levelComplete[engine::Random::Shared().Range(0, static_cast<int>(levelComplete.size()))]);
  GameFrame::VictoryAnim();
  co_await VedeZerEdodoz::WaitForAudioSource(source);
  ButtonAction(1);
}
