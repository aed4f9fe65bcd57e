#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

TweenManager& TweenManager::Current() { return World::Current().GetSystem<TweenManager>(); }

TweenManager* TweenManager::CurrentOrNull() {
  World* w = World::CurrentOrNull();
  return w ? &w->GetSystem<TweenManager>() : nullptr;
}

void TweenManager::Add(const TweenHandle& t) {
  if (t && !t->IsComplete()) _tweens.push_back({t, World::Current().clock().frameCount()});
}

void TweenManager::Remove(const TweenHandle& t) {
  std::erase_if(_tweens, [&](const Entry& e) { return e.tween == t; });
}

void TweenManager::AfterRoutines(float dt, float unscaledDt) {
  long long frame = World::Current().clock().frameCount();
  std::size_t n = _tweens.size();  // tweens made by callbacks wait for the next frame
  for (std::size_t i = 0; i < n && i < _tweens.size(); ++i) {
    Tween* t = _tweens[i].tween.get();
    if (!t->IsActive() || t->IsComplete()) continue;
    if (t->TargetGone()) {
      t->Kill(false);  // quietly: no completion for an object that is gone
      continue;
    }
    if (_tweens[i].addedFrame >= frame) continue;
    t->Advance(t->unscaled() ? unscaledDt : dt);
  }
  std::erase_if(_tweens, [](const Entry& e) { return !e.tween->IsActive() || e.tween->IsComplete(); });
}

int TweenManager::KillAll(bool complete) {
  // Killing may run callbacks that add tweens; those survive. Dead entries are swept on
  // the next frame, so this is safe to call from inside a tween callback.
  auto all = _tweens;
  int n = 0;
  for (auto& e : all)
    if (e.tween->IsActive()) {
      e.tween->Kill(complete);
      ++n;
    }
  return n;
}

int TweenManager::Kill(const Object* target, bool complete) {
  int n = 0;
  auto copy = _tweens;
  for (auto& e : copy)
    if (e.tween->IsActive() && e.tween->HasTarget(target)) {
      e.tween->Kill(complete);
      ++n;
    }
  return n;
}

int TweenManager::KillById(const std::string& id, bool complete) {
  int n = 0;
  auto copy = _tweens;
  for (auto& e : copy)
    if (e.tween->IsActive() && e.tween->Id() == id) {
      e.tween->Kill(complete);
      ++n;
    }
  return n;
}

bool TweenManager::IsTweening(const Object* target) const {
  return std::any_of(_tweens.begin(), _tweens.end(),
                     [&](const Entry& e) { return e.tween->IsPlaying() && e.tween->HasTarget(target); });
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(_tweens.begin(), _tweens.end(), [](const Entry& e) { return e.tween->IsActive(); }));
}

}  // namespace engine
