#pragma once
// Plays gestures into the current world's input one frame at a time, for tests and the
// headless runner. The caller says how to step one frame (TestWorld::Step(1), or the
// runner's own step that also prints log lines); each call returns once its gesture is
// over, so the next line of a test sees its outcome.
//
//   engine::testing::TestWorld tw;
//   InputScript script([&] { tw.Step(); });
//   script.Tap({540, 960});
//   script.Drag({100, 100}, {900, 100}, 0.5f);
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class InputScript {
 public:
  explicit InputScript(std::function<void()> stepFrame, float frameSeconds = 1.0f / 60.0f);

  // Each of these is one frame: the change, then a step.
  void Down(Vec2 at, int finger = 0);
  void Move(Vec2 to, int finger = 0);
  void Up(int finger = 0);

  // Down for one frame, lifted the next.
  void Tap(Vec2 at, int finger = 0);
  // Down at `from`, then a move every frame for `seconds` (at least one frame) ending on
  // `to`, then a frame at rest, then lifted: the finger stops before it lets go, the way
  // a toddler drops a piece onto its place.
  void Drag(Vec2 from, Vec2 to, float seconds, int finger = 0);
  // The same path, but the finger lets go on the frame of its last move, so the lift
  // still carries the gesture's speed.
  void Swipe(Vec2 from, Vec2 to, float seconds, int finger = 0);

  // Frames a gesture of `seconds` moves over.
  int FramesFor(float seconds) const;

 private:
  void Path(Vec2 from, Vec2 to, float seconds, int finger, bool liftWithLastMove);

  std::function<void()> _step;
  float _frameSeconds;
};

}  // namespace engine
