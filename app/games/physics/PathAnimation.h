#pragma once
// Glides its object along a smooth curve through waypoints (world points, z = 0) over a
// fixed time, looping for as long as it lives: the rockets' flight paths and the swarm
// leader's wander before the child first touches the screen. The curve passes through
// every waypoint (Catmull-Rom); a closed path joins its last point back to its first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PathAnimation : public engine::Component {
 public:
  std::vector<engine::Vec3> waypoints;
  float duration = 6;      // seconds for one run through the path
  bool closed = true;      // the run ends where it started
  bool loop = true;        // start again at the end
  bool faceAlong = false;  // turn the object so its up points along the path

  void Pause() { _paused = true; }
  void Play() { _paused = false; }
  bool IsPaused() const { return _paused; }
  // Back to the first waypoint and playing.
  void Restart();
  float Elapsed() const { return _elapsed; }

  // The point of the path at `progress` (0..1 of one run).
  engine::Vec3 PointAt(float progress) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();

  float _elapsed = 0;
  bool _paused = false;
};
