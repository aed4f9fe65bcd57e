#pragma once
// A particle colour that is one colour, a random pick between two colours (made once
// per particle), or a blend from a start colour to an end colour over a particle's life.
//   ps->main.startColor = Color{1, 0.8f, 0.2f, 1};
//   ps->colorOverLifetime.color = ParticleGradient::Over({1, 1, 1, 1}, {1, 1, 1, 0});
#include "engine/core/Math.h"

namespace engine {

class ParticleGradient {
 public:
  enum class Mode { Color, RandomBetween, Over };

  ParticleGradient(Color c = Color::White()) : _a(c), _b(c) {}  // NOLINT: reads like the colour
  static ParticleGradient Between(Color a, Color b) { return {Mode::RandomBetween, a, b}; }
  static ParticleGradient Over(Color start, Color end) { return {Mode::Over, start, end}; }

  Mode mode() const { return _mode; }
  Color color() const { return _a; }  // the first colour of the other modes
  Color colorMin() const { return _a; }
  Color colorMax() const { return _b; }

  // `t` is the fraction of the life gone (Over); `random` a 0..1 number fixed per particle.
  Color Evaluate(float t, float random = 0) const;
  // Replaces the alpha of every colour, keeping red, green and blue.
  void SetAlpha(float alpha);

 private:
  ParticleGradient(Mode mode, Color a, Color b) : _mode(mode), _a(a), _b(b) {}
  Mode _mode = Mode::Color;
  Color _a, _b;
};

}  // namespace engine
