/*
 * Takes one numbered picture from loading to its last connection, then brings in the next.
 * SetUpPicture clears the old state and starts LoadPicture, which leads through PlacePicture,
 * FitToScreen and FlyDotsIn to OnFlyInComplete, where the dots become live. Update creates and
 * removes the finger marker, while FixedUpdate turns its contacts into bands and connections.
 * counter ties these together: it is the index of the dot reached so far and of the outline piece
 * to show next, and counter + 1 is the dot that pulses.
 */
#include "app/games/puzzles/JoinTheDotsManagerNew.h"

#include <algorithm>

#include "app/games/common/GameFrame.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/puzzles/JoinTheDotsObject.h"
#include "app/games/puzzles/PuzzleHelpers.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/audio/SoundManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tweens.h"

using engine::GameObject;
using engine::Log;
using engine::Vec3;
using namespace puzzles;

namespace {
constexpr engine::Color kConnected{0, 1, 0, 1};
constexpr float kDotMoveSeconds = 0.2f;
// Growth outlasts the move by 0.1 s, so a dot arrives slightly small and finishes growing in
// place.
constexpr float kDotGrowSeconds = 0.3f;
constexpr float kPieceFadeSeconds = 0.2f;
}  // namespace

// ---- rules ------------------------------------------------------------------------------

int JoinTheDotsManagerNew::Wrap(int current, int n, int total) {
  int m = current + n;
  // An overshoot lands on the far end and drops the remainder: with a total of 21, 20 + 3 gives 1,
  // not 2, and 2 - 5 gives 21.
  if (m > total) m = 1;
  if (m <= 0) m = total;
  return m;
}

float JoinTheDotsManagerNew::FitScale(float xmax, float halfWidth) {
  if (xmax <= halfWidth) return DesriredScale;
  // The scale loses the overhang's share of the full screen width. With halfWidth 5 and xmax 6 the
  // overhang is 1 of 10, so 0.8 becomes 0.72.
  return DesriredScale * (1 - (xmax - halfWidth) / (2 * halfWidth));
}

// ---- lifecycle --------------------------------------------------------------------------

void JoinTheDotsManagerNew::Start() {
  GameFrame::RenderThroughMainCamera(canvas.Get());
  ShowUpperPanel();
  if (SoundManager* sm = SoundManager::Instance()) sm->PlayBgMusic(bgMusic);
  Vec3 p = transform().position();
  transform().SetPosition({p.x, p.y, -1});
  SetUpPicture();
}

void JoinTheDotsManagerNew::ShowUpperPanel() { GameFrame::ChangeUpperPanelImage(_notificationPanelImage); }

void JoinTheDotsManagerNew::OnDestroy() {
  StopPulse();
  if (_flyIn) _flyIn->Kill();
  ReleasePicture();
}

engine::AssetHandle JoinTheDotsManagerNew::LoadTemplate(const std::string& key) {
  auto* facade = VedeZerEdodoz::PluginManager::Instance();
  return facade ? facade->LoadAsset<engine::ObjectTemplate>(key) : engine::AssetHandle{};
}

// ---- setting up a picture ---------------------------------------------------------------

void JoinTheDotsManagerNew::SetUpPicture() {
  // Reset comes first because it stops all routines of this component; the other way round it
  // would stop the load just started.
  ResetPicture();
  StartRoutine(LoadPicture());
}

void JoinTheDotsManagerNew::LogReleaseMemory() { Log::Info("Release the memory "); }

void JoinTheDotsManagerNew::ReleasePicture() {
  LogReleaseMemory();
  // The handle is held for as long as its picture is in play and let go here, before the next load
  // overwrites it.
  if (_operationHandle.IsValid()) _operationHandle.Release();
  if (auto* world = engine::World::CurrentOrNull())
    if (auto* catalog = world->FindSystem<engine::AssetCatalog>()) catalog->UnloadUnusedAssets();
}

void JoinTheDotsManagerNew::ResetPicture() {
  counterForSound = 0;
  Full_SCALE = {DesriredScale, DesriredScale, DesriredScale};
  ReleasePicture();
  StopPulse();
  StopAllRoutines();
  if (_flyIn) _flyIn->Kill();
  _flyIn.reset();
  counter = 0;
  _dots.clear();
  _ansLineRenderers.clear();
  // Bands are parented to the picture, so an unfinished one goes with it. The finger marker is
  // not, and may still be held down; with _dots empty it finds nothing to touch.
  if (_patternObj) engine::DestroyImmediate(_patternObj.Get());
  _patternObj.Reset();
  _currentSourcePoint.Reset();
  _currentLineRenderer.Reset();
}

engine::Routine JoinTheDotsManagerNew::LoadPicture() {
  // gameCounter 3 gives "JoinTheDotsPrefabs/3.prefab".
  const std::string key = Path + std::to_string(gameCounter) + ".prefab";
  _operationHandle = LoadTemplate(key);
  while (_operationHandle.keepWaiting()) co_await engine::NextFrame{};
  auto picture = _operationHandle.Result<engine::ObjectTemplate>();
  if (!picture) {
    // A picture that will not load must not leave the game stuck: the arrows still work.
    Log::Warning("Join the dots picture " + key + " failed to load");
    isClickable = true;
    co_return;
  }
  PlacePicture(*picture);
}

void JoinTheDotsManagerNew::PlacePicture(const engine::ObjectTemplate& picture) {
  GameObject* instance = picture.Instantiate(parent ? parent.Get() : &transform());
  if (!instance) {
    Log::Warning("Join the dots picture failed to build");
    // As after a failed load, the arrows must be opened again, since ChangeTheObject closed them
    // and no fly-in will follow to do it.
    isClickable = true;
    return;
  }
  _patternObj = instance;
  instance->transform().SetLocalPosition({0, 0, 0});
  // The hook runs only for a picture that was really built, so a failed load does not move the
  // counter of a variant that advances here.
  OnPictureInstantiated();
  FitToScreen();
  FlyDotsIn();
}

void JoinTheDotsManagerNew::FitToScreen() {
  auto* object = _patternObj->GetComponent<JoinTheDotsObject>();
  patternObjParent = object && object->GetPatternObj() ? object->GetPatternObj() : &_patternObj->transform();
  // Starts far below any real position, so a picture without parts counts as fitting and keeps
  // DesriredScale.
  float xmax = -1e9f;
  // World positions are read before the new scale is set below, and they are the parts' origins,
  // not the edges of their sprites.
  for (engine::Transform* child : patternObjParent->children()) xmax = std::max(xmax, child->position().x);
  float halfWidth = ScreenBoundsManager::GetScreenHalfWidth();
  float scale = FitScale(xmax, halfWidth);
  LogFit(xmax, halfWidth, scale);
  Full_SCALE = {scale, scale, scale};
  _patternObj->transform().SetLocalScale(Full_SCALE);
}

void JoinTheDotsManagerNew::FlyDotsIn() {
  engine::Transform& root = _patternObj->transform();
  auto sequence = engine::tween::Sequence();
  // Held back until the steps and the completion callback are all attached.
  sequence->Pause();
  if (root.childCount() > 0) {
    // Child 0 of the picture holds the dots in joining order and child 1 the outline pieces; piece
    // i belongs to the connection from dot i to dot i + 1.
    for (engine::Transform* dot : root.GetChild(0)->children()) {
      // Colliders stay off during the flight so that a marker on the screen cannot join dots on
      // their way out.
      SetColliderOn(&dot->gameObject(), false);
      _dots.push_back(&dot->gameObject());
      // One value serves the whole picture: the last dot's x scale is what remains for the pulse
      // and for the reset in MakeConnection.
      dotScale = dot->localScale().x;
      dot->SetLocalScale({0, 0, 0});
      // The resting place has to be read before the dot is moved to the centre.
      Vec3 home = dot->localPosition();
      dot->SetLocalPosition({0, 0, 0});
      // Append queues this dot after the one before it, and Join runs its growth alongside the
      // move.
      sequence->Append(engine::tween::LocalMove(*dot, {home.x, home.y, 0}, kDotMoveSeconds));
      sequence->Join(engine::tween::Scale(*dot, dotScale, kDotGrowSeconds));
    }
  }
  if (root.childCount() > 1)
    for (engine::Transform* piece : root.GetChild(1)->children()) {
      _ansLineRenderers.push_back(&piece->gameObject());
      // Pieces stay active but transparent; MakeConnection fades them in one by one.
      SetSpriteAlpha(&piece->gameObject(), 0);
    }
  engine::Ref<JoinTheDotsManagerNew> self = this;
  sequence->OnComplete([self] {
    if (self) self->OnFlyInComplete();
  });
  sequence->Play();
  _flyIn = sequence;
}

void JoinTheDotsManagerNew::OnFlyInComplete() {
  _flyIn.reset();
  const int n = static_cast<int>(_dots.size());
  if (n > 0) {
    // The two end dots are marked from the start. With 6 dots, 0 and 5 turn green, 1 stays at full
    // strength as the first target, 2 to 4 are dimmed, and count becomes 5, the number of
    // connections.
    SetSpriteColor(Dot(0), kConnected);
    SetSpriteColor(Dot(n - 1), kConnected);
  }
  if (auto* object = _patternObj ? _patternObj->GetComponent<JoinTheDotsObject>() : nullptr)
    object->EnableFirstConnection(true);
  // Only the current dot and the next one have live colliders, which is what keeps the joining in
  // order.
  SetColliderOn(Dot(0), true);
  SetColliderOn(Dot(1), true);
  for (int i = 2; i < n - 1; ++i) SetSpriteAlpha(Dot(i), kDimmedAlpha);
  StartPulse(1);
  isClickable = true;
  count = n - 1;
}

GameObject* JoinTheDotsManagerNew::Dot(int index) const {
  // Out of range gives null, so callers can ask for counter + 1 without checking the end first.
  if (index < 0 || index >= static_cast<int>(_dots.size())) return nullptr;
  return _dots[index].Get();
}

// ---- the pulse of the next dot ----------------------------------------------------------

void JoinTheDotsManagerNew::StartPulse(int index) {
  GameObject* dot = Dot(index);
  if (!dot) return;
  animatationDot = StartRoutine(Pulse(dot));
}

void JoinTheDotsManagerNew::StopPulse() {
  StopRoutine(animatationDot);
  animatationDot = {};
  // Stopping the routine alone would leave its last tween still scaling the dot.
  if (tween) tween->Kill();
  tween.reset();
}

engine::Routine JoinTheDotsManagerNew::Pulse(engine::Ref<GameObject> dot) {
  if (!dot) co_return;
  // One beat with dotScale 1 goes to 1.2 and back in 0.8 s.
  tween = engine::tween::Scale(dot->transform(), dotScale + kPulseGrowth, kPulseSeconds);
  co_await engine::WaitForSeconds(kPulseSeconds);
  // The dot may have been destroyed during the wait, so it is tested again.
  if (!dot) co_return;
  tween = engine::tween::Scale(dot->transform(), dotScale, kPulseSeconds);
  co_await engine::WaitForSeconds(kPulseSeconds);
  // Each beat ends by starting a new routine, with the index taken afresh from counter.
  StartPulse(counter + 1);
}

// ---- the finger ---------------------------------------------------------------------------

Vec3 JoinTheDotsManagerNew::PointerWorld() {
  engine::Vec3 screen = engine::Input::mousePosition();
  return ScreenToWorld({screen.x, screen.y, 0});
}

void JoinTheDotsManagerNew::Update() {
  if (!AcceptsTouches()) return;
  if (engine::Input::GetMouseButtonDown(0)) FingerDown(engine::Input::mousePosition());
  if (engine::Input::GetMouseButtonUp(0)) FingerUp();
}

void JoinTheDotsManagerNew::FingerDown(Vec3 screen) {
  // A marker can outlive its stroke when the release came while touches were not being taken, for
  // instance after an arrow press, so the old one goes first.
  if (_currentTouchObj) engine::DestroyImmediate(_currentTouchObj.Get());
  Vec3 world = ScreenToWorld({screen.x, screen.y, 0});
  _currentTouchObj = touchPrefab.Instantiate(&transform());
  if (_currentTouchObj) _currentTouchObj->transform().SetPosition(world);
}

void JoinTheDotsManagerNew::FixedUpdate() {
  if (!_currentTouchObj) return;
  Vec3 world = PointerWorld();
  _currentTouchObj->transform().SetPosition(world);
  for (std::size_t i = 0; i < _dots.size(); ++i) {
    GameObject* dot = _dots[i].Get();
    if (!MarkerTouches(dot)) continue;
    // The first live dot touched anchors the band, and touching the other live one connects them.
    // MakeConnection clears the band, so the dot under the finger can anchor the next one on a
    // later physics step and the stroke runs on.
    if (!_currentLineRenderer) {
      _currentSourcePoint = dot;
      MakeBand(*dot);
    } else if (dot != _currentSourcePoint.Get()) {
      MakeConnection();
    }
  }
  // Comes after the loop so that a band made in this step already reaches the finger.
  FollowPointer(world);
}

bool JoinTheDotsManagerNew::MarkerTouches(const GameObject* dot) const {
  // FinishPicture switches off the parent of the dots; the activity test keeps a finger still down
  // from touching them.
  if (!dot || !_currentTouchObj || !dot->activeInHierarchy()) return false;
  auto* marker = _currentTouchObj->GetComponent<engine::Collider2D>();
  auto* collider = dot->GetComponent<engine::Collider2D>();
  // Contacts date from the last physics step, while MakeConnection may have switched a collider
  // off since, so the enabled flag is tested as well.
  return marker && collider && collider->enabled() && marker->IsTouching(*collider);
}

void JoinTheDotsManagerNew::FollowPointer(Vec3 world) {
  if (!_currentLineRenderer) return;
  if (auto* line = _currentLineRenderer->GetComponent<engine::LineRenderer>()) line->SetPosition(1, world);
}

void JoinTheDotsManagerNew::MakeBand(GameObject& dot) {
  if (!_patternObj) return;
  GameObject* band = lineRendererPrefab.Instantiate(nullptr);
  if (!band) return;
  band->SetName("LineRenderer_" + dot.name());
  band->transform().SetParent(&_patternObj->transform(), false);
  band->transform().SetPosition(dot.transform().position());
  if (auto* line = band->GetComponent<engine::LineRenderer>()) {
    line->startWidth = kBandWidth;
    line->endWidth = kBandWidth;
    line->SetPositionCount(2);
    line->SetPosition(0, dot.transform().position());
    // Both ends start on the dot; point 0 stays there and FollowPointer moves point 1.
    line->SetPosition(1, dot.transform().position());
  }
  // Set only once the band exists. If the template gives none, this stays empty and a later step
  // tries again while the dot is touched.
  _currentLineRenderer = band;
}

bool JoinTheDotsManagerNew::ReleaseMayConnect() const { return counter < static_cast<int>(_dots.size()) - 1; }

void JoinTheDotsManagerNew::LogRelease() {
  Log::Info("the coutner is not equal to count and current touch object and dots get component is not null ");
  Log::Info("Show line method is getting called ");
}

void JoinTheDotsManagerNew::FingerUp() {
  // A finger that went down during the fly-in has no marker: there is nothing to test.
  if (_currentTouchObj && ReleaseMayConnect() && MarkerTouches(Dot(counter + 1))) {
    LogRelease();
    MakeConnection();
  }
  if (_currentTouchObj) engine::Destroy(_currentTouchObj.Get());
  _currentTouchObj.Reset();
  // A stroke let go short of the next dot loses its band; counter is unchanged, so the child goes
  // on from the same dot.
  if (_currentLineRenderer) engine::Destroy(_currentLineRenderer.Get());
  _currentLineRenderer.Reset();
  _currentSourcePoint.Reset();
}

// ---- connections ------------------------------------------------------------------------

void JoinTheDotsManagerNew::LogConnection() { Log::Info("Show line is getting called "); }

void JoinTheDotsManagerNew::PlayConnectionSound() {
  if (_correctAnsSounds.empty()) return;
  // counterForSound is public and the list may have changed, so the index is checked before use.
  // With 3 clips the order is 0, 1, 2, 0.
  if (counterForSound >= static_cast<int>(_correctAnsSounds.size())) counterForSound = 0;
  PlayClip(_correctAnsSounds[counterForSound]);
  counterForSound = (counterForSound + 1) % static_cast<int>(_correctAnsSounds.size());
}

void JoinTheDotsManagerNew::MakeConnection() {
  if (counter + 1 >= static_cast<int>(_dots.size())) return;  // no dot beyond the last
  LogConnection();
  PlayConnectionSound();
  // The band is done with; the next one starts from the dot under the finger.
  if (_currentLineRenderer) engine::Destroy(_currentLineRenderer.Get());
  _currentLineRenderer.Reset();
  _currentSourcePoint.Reset();
  // counter still has its old value here: joining dot 0 to dot 1 shows piece 0. A picture with
  // fewer pieces than connections just shows nothing for the rest.
  if (counter < static_cast<int>(_ansLineRenderers.size()))
    if (GameObject* piece = _ansLineRenderers[counter].Get())
      engine::tween::Float(
          SpriteAlpha(piece), 1, kPieceFadeSeconds,
          [ref = engine::Ref<GameObject>(piece)](float a) { SetSpriteAlpha(ref.Get(), a); }, piece);
  ++counter;
  // The pulse has to end before the scale is restored, or its tween would write over it and could
  // leave the dot enlarged.
  StopPulse();
  if (GameObject* dot = Dot(counter)) dot->transform().SetLocalScale({dotScale, dotScale, dotScale});
  // The last connection leaves no next dot to prepare.
  if (counter == count) {
    FinishPicture();
    return;
  }
  // The live pair moves along by one: on reaching dot 2, dot 1 goes off and dots 2 and 3 are on.
  // The next dot also loses its dimming and takes over the pulse.
  SetColliderOn(Dot(counter - 1), false);
  SetColliderOn(Dot(counter), true);
  SetColliderOn(Dot(counter + 1), true);
  SetSpriteColor(Dot(counter), kConnected);
  SetSpriteAlpha(Dot(counter + 1), 1);
  StartPulse(counter + 1);
}

// ---- the finished picture ---------------------------------------------------------------

void JoinTheDotsManagerNew::FinishPicture() {
  if (auto* object = _patternObj ? _patternObj->GetComponent<JoinTheDotsObject>() : nullptr) {
    object->EnableFirstConnection(false);
    object->SetActualSprite();
  }
  if (_patternObj) {
    engine::Transform& root = _patternObj->transform();
    // The outline and the dots are hidden once the object has been told to show its finished
    // sprite.
    if (root.childCount() > 1) root.GetChild(1)->gameObject().SetActive(false);
    if (root.childCount() > 0) root.GetChild(0)->gameObject().SetActive(false);
  }
  // The counter moves now because Celebrate ends in SetUpPicture, which loads whatever picture
  // gameCounter names.
  AdvanceAfterFinish();
  PlayVictory();
  GameFrame::VictoryAnim();
  StartRoutine(Celebrate());
}

void JoinTheDotsManagerNew::AdvanceAfterFinish() { gameCounter = Wrap(gameCounter, 1, PictureCount()); }

void JoinTheDotsManagerNew::PlayVictory() { PlayAny(victorySounds); }

engine::Routine JoinTheDotsManagerNew::Celebrate() {
  co_await engine::NextFrame{};
  co_await engine::WaitForSeconds(kCelebrationSeconds);
  // Has to stay the last step, since SetUpPicture stops the component's routines, this one
  // included. In the same way an arrow pressed during the celebration cancels it, and the picture
  // is not set up a second time.
  SetUpPicture();
}

// ---- arrows -----------------------------------------------------------------------------

void JoinTheDotsManagerNew::ChangeTheObject(int n) {
  // One press closes the gate until the new picture has flown in or failed, so quick presses do
  // not pile up loads.
  if (!isClickable) return;
  isClickable = false;
  Log::Info("changing the objects ");
  if (auto* facade = VedeZerEdodoz::PluginManager::Instance())
    facade->PlaySound(VedeZerEdodoz::CommonSound::ButtonClick);
  gameCounter = Wrap(gameCounter, n, PictureCount());
  SetUpPicture();
}
