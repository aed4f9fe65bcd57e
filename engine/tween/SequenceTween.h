#pragma once
// A timeline of tweens and callbacks, itself a tween (so it loops, delays and eases).
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceTween : public Tween {
 public:
  // A sequence runs its timeline at an even pace unless told otherwise.
  SequenceTween() { _ease = Ease::Linear; }
  // Adds at the end of the timeline.
  TweenHandle Append(const TweenHandle& t);
  // Starts together with the last appended (or joined) tween.
  TweenHandle Join(const TweenHandle& t);
  // Starts at an absolute time of the timeline.
  TweenHandle Insert(float atTime, const TweenHandle& t);
  TweenHandle Prepend(const TweenHandle& t);
  TweenHandle AppendInterval(float seconds);
  TweenHandle PrependInterval(float seconds);
  TweenHandle AppendCallback(std::function<void()> fn);
  TweenHandle InsertCallback(float atTime, std::function<void()> fn);

 protected:
  void Apply(float eased, int loopIndex) override;

 private:
  struct Item {
    float start;
    TweenHandle tween;             // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };
  void Adopt(const TweenHandle& t);
  float Length(const Item& i) const;
  void Recalculate();
  std::vector<Item> _items;
  float _lastStart = 0;
  float _cursor = 0;  // timeline time applied last
  int _lastLoop = 0;
};

}  // namespace engine
