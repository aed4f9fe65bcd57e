#pragma once
// Drives every live tween once per frame, after the routines.
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager : public System {
 public:
  // The manager of the current world (created on first use).
  static TweenManager& Current();
  static TweenManager* CurrentOrNull();

  // New tweens take their first step on the frame after the one that made them, so a
  // tween of d seconds made at time T lands at T + d.
  void Add(const TweenHandle& t);
  void Remove(const TweenHandle& t);
  void AfterRoutines(float dt, float unscaledDt) override;

  // Kills every tween (optionally completing each first).
  int KillAll(bool complete = false);
  // Kills the tweens whose target is this object.
  int Kill(const Object* target, bool complete = false);
  int KillById(const std::string& id, bool complete = false);
  bool IsTweening(const Object* target) const;
  std::size_t ActiveCount() const;

 private:
  struct Entry {
    TweenHandle tween;
    long long addedFrame;
  };
  std::vector<Entry> _tweens;
  long long _frame = 0;
};

}  // namespace engine
