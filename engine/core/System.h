#pragma once
// A world-wide module (physics, tweens, rendering, input, audio) that takes part in the
// frame loop at fixed points. Systems run in the order they were added.

namespace engine {

class Scene;

class System {
 public:
  virtual ~System() = default;
  virtual void PollInput() {}
  // After every component's FixedUpdate of one fixed step (physics steps here).
  virtual void FixedStep(float dt) {}
  // After Update and the routines: tweens advance here.
  virtual void AfterRoutines(float dt, float unscaledDt) {}
  virtual void Render() {}
  virtual void EndOfFrame() {}
  virtual void OnSceneUnloaded(Scene& scene) {}
};

}  // namespace engine
