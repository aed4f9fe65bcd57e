#pragma once
// Game time. Scaled time drives play, real time ignores the scale (pauses, fades that
// must run while the game is frozen), fixed-step time drives physics. The desktop loop
// feeds it from the wall clock; tests feed it fixed steps.

namespace engine {

class Clock {
 public:
  // Scaled time (seconds since start, as of the start of this frame) and this frame's step.
  double time() const { return _time; }
  float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
  double unscaledTime() const { return _unscaledTime; }
  float unscaledDeltaTime() const { return _unscaledDeltaTime; }
  double realtimeSinceStartup() const { return _unscaledTime; }
  double fixedTime() const { return _fixedTime; }
  float fixedDeltaTime() const { return _fixedDeltaTime; }
  void SetFixedDeltaTime(float s) { _fixedDeltaTime = s > 0 ? s : _fixedDeltaTime; }
  float timeScale() const { return _timeScale; }
  void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }
  // A frame's step is capped so a stall (debugger, slow load) does not fling physics.
  float maximumDeltaTime() const { return _maximumDeltaTime; }
  void SetMaximumDeltaTime(float s) { _maximumDeltaTime = s; }
  long long frameCount() const { return _frameCount; }
  // -1 means "as fast as the display allows".
  int targetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  bool inFixedStep() const { return _inFixedStep; }

  // Starts a new frame that lasted `realSeconds` of wall time.
  void BeginFrame(float realSeconds) {
    float real = realSeconds < 0 ? 0 : realSeconds;
    float capped = real > _maximumDeltaTime ? _maximumDeltaTime : real;
    _unscaledDeltaTime = real;
    _unscaledTime += real;
    _deltaTime = capped * _timeScale;
    _time += _deltaTime;
    ++_frameCount;
  }
  // The number of fixed steps due this frame; call AdvanceFixed per step.
  int FixedStepsDue() {
    int steps = 0;
    double pending = _time - _fixedTime;
    // A hair of tolerance keeps 0.02 s steps from slipping a frame on float rounding.
    while (pending >= _fixedDeltaTime - 1e-7) {
      pending -= _fixedDeltaTime;
      ++steps;
    }
    return steps;
  }
  void AdvanceFixed() { _fixedTime += _fixedDeltaTime; }
  void SetInFixedStep(bool on) { _inFixedStep = on; }

 private:
  double _time = 0, _unscaledTime = 0, _fixedTime = 0;
  float _deltaTime = 0, _unscaledDeltaTime = 0, _fixedDeltaTime = 0.02f;
  float _timeScale = 1, _maximumDeltaTime = 0.3333333f;
  long long _frameCount = 0;
  int _targetFrameRate = -1;
  bool _inFixedStep = false;
};

}  // namespace engine
