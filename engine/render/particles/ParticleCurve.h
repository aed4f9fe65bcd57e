#pragma once
// A particle setting that is one number, a random pick between two numbers (made once
// per particle), or a straight line from one number to another over a particle's life.
//   ps->main.startLifetime = 2.0f;                          // constant
//   ps->main.startSize = ParticleCurve::Between(0.2f, 0.5f); // random per particle
//   ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0);   // shrinks to nothing
namespace engine {

class ParticleCurve {
 public:
  enum class Mode { Constant, RandomBetween, Line };

  ParticleCurve(float constant = 0) : _a(constant), _b(constant) {}  // NOLINT: reads like the number
  static ParticleCurve Between(float min, float max) { return {Mode::RandomBetween, min, max}; }
  static ParticleCurve Line(float start, float end) { return {Mode::Line, start, end}; }

  Mode mode() const { return _mode; }
  float constant() const { return _a; }  // the first value of the other modes
  float min() const { return _a; }
  float max() const { return _b; }

  // `t` is the fraction of the life gone (Line); `random` a 0..1 number fixed per particle.
  float Evaluate(float t, float random = 0) const;
  // Multiplies every value.
  ParticleCurve Scaled(float factor) const { return {_mode, _a * factor, _b * factor}; }

 private:
  ParticleCurve(Mode mode, float a, float b) : _mode(mode), _a(a), _b(b) {}
  Mode _mode = Mode::Constant;
  float _a, _b;
};

}  // namespace engine
