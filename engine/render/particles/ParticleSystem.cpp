/*
 * Runs particles from birth to drawing. LateUpdate feeds Simulate, which ages and moves the
 * living, emits newborns, applies lifetime modules and trails, rebuilds lights and bounds, and
 * last checks whether the run is over. The order matters: lights and bounds read the sizes and
 * colours just computed, and newborns are not aged in the step that made them. Positions stay in
 * simulation space until SimulationToWorld converts them. _playing marks a run that has not
 * finished, _emitting one that still makes particles, and _paused halts the simulation.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Strip.h"
#include "engine/render/ViewAxes.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/SpriteBatch.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;  // world units per second squared, as 2D physics uses

const gpu::Material& BuiltinParticleMaterial(ParticleBlend blend) {
  static const gpu::Material alpha(gpu::shaders::kParticlesAlphaBlended);
  static const gpu::Material additive(gpu::shaders::kParticlesAdditive);
  return blend == ParticleBlend::Additive ? additive : alpha;
}

// Draws from the shared source only for settings that are random, so adding a random
// setting does not shift every other pick.
float Pick(const ParticleCurve& c, Random& random) {
  return c.mode() == ParticleCurve::Mode::RandomBetween ? c.Evaluate(0, random.Value()) : c.Evaluate(0);
}

Color Pick(const ParticleGradient& g, Random& random) {
  return g.mode() == ParticleGradient::Mode::RandomBetween ? g.Evaluate(0, random.Value()) : g.Evaluate(0);
}

}  // namespace

// ---- control

void ParticleSystem::Play() {
  // Resuming a paused run keeps its cycle time and carry. Otherwise only a run that is still
  // emitting is left alone; one that was stopped and is dying out starts a fresh cycle, keeping
  // its living particles.
  if (_paused) {
    _paused = false;
    if (_playing) return;
  }
  if (_playing && _emitting) return;
  _playing = true;
  _emitting = true;
  _time = 0;
  _rateCarry = 0;
}

// Lifting the pause lets the remaining particles live out their time. The run then ends in a later
// Simulate, or here at once when they are cleared.
void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  _emitting = false;
  _paused = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
    Clear();
    FinishIfDone();
  }
}

void ParticleSystem::Pause() { _paused = true; }

void ParticleSystem::Clear() {
  _particles.clear();
  _lights.clear();
  _bounds = {};
}

// Works without Play, since Simulate ages particles whether or not a run is on. The derived values
// are refreshed here so that the new particles can be drawn before the next step.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
  for (Particle& p : _particles) ApplyLifetimeModules(p);
  UpdateLights();
  UpdateBounds();
}

bool ParticleSystem::HasLight(const Particle& p) const {
  if (!lights.enabled || lights.ratio <= 0) return false;
  if (lights.useRandomDistribution) return p.lightRoll < lights.ratio;
  // Evenly: the particle whose birth number carries the running share past a whole one.
  double r = std::min(1.0f, lights.ratio);
  // With a ratio of 0.25, serial 3 goes from 0.75 to 1 and gets a light, as do 7 and 11. The
  // answer depends on the serial alone, so it holds for the particle's life while the ratio stays
  // put.
  return std::floor((p.serial + 1) * r) > std::floor(p.serial * r);
}

bool ParticleSystem::HasTrail(const Particle& p) const {
  return trails.enabled && trails.ratio > 0 && p.trailRoll < trails.ratio;
}

// ---- lifecycle

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // The flags are dropped directly rather than through Stop, so being disabled does not trigger
  // the stop action.
  _playing = _emitting = _paused = false;
  Clear();
}

void ParticleSystem::LateUpdate() { Simulate(Time().deltaTime()); }

// ---- simulation

void ParticleSystem::Simulate(float seconds) {
  if (_paused) return;
  float dt = seconds * std::max(main.simulationSpeed, 0.0f);
  if (dt <= 0) return;
  // The clock advances only with simulated time, so trail points do not grow old during a pause.
  _clock += dt;
  Age(dt);
  if (_playing && _emitting) RunEmission(dt);
  for (Particle& p : _particles) {
    ApplyLifetimeModules(p);
    UpdateTrail(p);
  }
  UpdateLights();
  UpdateBounds();
  FinishIfDone();
}

void ParticleSystem::Age(float dt) {
  std::erase_if(_particles, [dt](Particle& p) {
    p.remainingLifetime -= dt;
    return p.remainingLifetime <= 0;
  });
  if (_particles.empty()) return;
  // This is already the velocity change for the step: a modifier of 1 and a dt of 0.1 give -0.981
  // on y.
  Vec3 gravity{0, -kGravity * main.gravityModifier * dt, 0};
  // Gravity pulls down in the world; a locally simulated system feels it in its own axes.
  if (main.simulationSpace == ParticleSimulationSpace::Local && main.gravityModifier != 0)
    gravity = transform().InverseTransformDirection(gravity);
  for (Particle& p : _particles) {
    // Velocity changes before position, so this step's movement already includes its gravity.
    p.velocity += gravity;
    p.position += p.velocity * dt;
  }
}

void ParticleSystem::RunEmission(float dt) {
  float duration = std::max(main.duration, 0.001f);
  // With a duration of 5, a step from 4.9 to 5.2 emits for 4.9 to 5, then for 0 to 0.2 of the next
  // cycle, and leaves _time at 0.2.
  float from = _time, to = _time + dt;
  // A long step may cross the end of one or more cycles; each part emits on its own.
  for (int guard = 0; guard < 1000; ++guard) {
    if (to < duration) {
      EmitBetween(from, to);
      _time = to;
      return;
    }
    EmitBetween(from, duration);
    if (!main.looping) {
      _time = duration;
      _emitting = false;
      return;
    }
    from = 0;
    to -= duration;
  }
  // Reached when one step spans 1000 cycle ends: the rest of it emits nothing and the next step
  // begins a new cycle.
  _time = 0;
}

void ParticleSystem::EmitBetween(float from, float to) {
  if (!emission.enabled || to <= from) return;
  int count = 0;
  for (const ParticleBurst& b : emission.bursts)
    for (int c = 0; c < std::max(1, b.cycles); ++c) {
      float at = b.time + c * std::max(b.interval, 0.0f);
      // The interval includes its start but not its end, so a burst on the border of two steps
      // fires once, and one timed at or past the cycle's end does not fire.
      if (at >= from && at < to) count += std::max(0, b.count);
    }
  float duration = std::max(main.duration, 0.001f);
  const ParticleCurve& rate = emission.rateOverTime;
  float perSecond = rate.mode() == ParticleCurve::Mode::RandomBetween
                        ? rate.Evaluate(0, Random::Shared().Value())
                        : rate.Evaluate(from / duration);
  // The rate is sampled at the start of the interval, and fractions of a particle carry over: 10
  // per second at 1/60 s adds about 0.167 a step, so roughly every sixth step owes one.
  _rateCarry += std::max(perSecond, 0.0f) * (to - from);
  // A hair of tolerance so 60 steps of 1/60 s at 30 per second make 30, not 29.
  int owed = static_cast<int>(std::floor(_rateCarry + 1e-4f));
  // The tolerance can round up to a whole particle slightly early, which would leave the carry
  // just below zero.
  _rateCarry = std::max(0.0f, _rateCarry - owed);
  count += owed;
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit the birth is dropped, not postponed, and uses up neither a serial nor random
  // numbers.
  if (static_cast<int>(_particles.size()) >= std::max(0, main.maxParticles)) return;
  Random& random = Random::Shared();
  ParticleShapeModule::Sample s = shape.Generate(random);
  Particle p;
  float speed = Pick(main.startSpeed, random);
  p.position = s.position;
  p.velocity = s.direction * speed;
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(s.position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  // A tiny minimum keeps the age fraction's divisor above zero; such a particle lasts until the
  // next Age.
  p.startLifetime = std::max(Pick(main.startLifetime, random), 1e-4f);
  p.remainingLifetime = p.startLifetime;
  p.startSize = std::max(Pick(main.startSize, random), 0.0f);
  p.size = p.startSize;
  p.rotation = Pick(main.startRotation, random);
  p.startColor = Pick(main.startColor, random);
  p.color = p.startColor;
  // These three are drawn even when no module uses them, so switching lights or trails on does not
  // shift the random picks that follow.
  p.random = random.Value();
  p.lightRoll = random.Value();
  p.trailRoll = random.Value();
  p.serial = _serial++;
  _particles.push_back(std::move(p));
}

// Starts from the birth values each time rather than the current ones, so the factors do not pile
// up from step to step.
void ParticleSystem::ApplyLifetimeModules(Particle& p) const {
  float t = p.normalizedAge();
  p.color =
      colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(t, p.random) : p.startColor;
  p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.Evaluate(t, p.random) : p.startSize;
}

void ParticleSystem::UpdateTrail(Particle& p) {
  if (!HasTrail(p)) {
    p.trail.clear();
    return;
  }
  // The curve gives a share of the particle's whole lifetime: 0.5 of a 4 second life keeps points
  // for 2 seconds.
  double keep = trails.lifetime.Evaluate(p.normalizedAge(), p.random) * p.startLifetime;
  auto stale = std::find_if(p.trail.begin(), p.trail.end(),
                            [&](const ParticleTrailPoint& t) { return _clock - t.time <= keep; });
  // Points are stored oldest first, so everything before the first one still fresh has expired.
  p.trail.erase(p.trail.begin(), stale);
  if (p.trail.empty() || Vec3::Distance(p.trail.back().position, p.position) >= trails.minVertexDistance)
    p.trail.push_back({p.position, _clock});
}

// World-simulated particles already hold world positions, so they need no transform of the object.
Mat4 ParticleSystem::SimulationToWorld() const {
  return main.simulationSpace == ParticleSimulationSpace::Local ? transform().localToWorldMatrix() : Mat4{};
}

void ParticleSystem::UpdateLights() {
  _lights.clear();
  Light* light = lights.light.Get();
  if (!lights.enabled || !light) return;
  Mat4 toWorld = SimulationToWorld();
  for (const Particle& p : _particles) {
    // Survivors keep their birth order, so when there are too many candidates the oldest particles
    // get the lights.
    if (static_cast<int>(_lights.size()) >= lights.maxLights) break;
    if (!HasLight(p)) continue;
    ParticleLight l;
    l.position = toWorld.MultiplyPoint(p.position);
    l.color = lights.useParticleColor ? light->color * p.color : light->color;
    l.range = light->range * lights.rangeMultiplier * (lights.sizeAffectsRange ? p.size : 1.0f);
    l.intensity =
        light->intensity * lights.intensityMultiplier * (lights.alphaAffectsIntensity ? p.color.a : 1.0f);
    _lights.push_back(l);
  }
}

void ParticleSystem::UpdateBounds() {
  _bounds = {};
  Mat4 toWorld = SimulationToWorld();
  float grow = 0;
  for (const Particle& p : _particles) {
    _bounds.Encapsulate(toWorld.MultiplyPoint(p.position));
    for (const ParticleTrailPoint& t : p.trail) _bounds.Encapsulate(toWorld.MultiplyPoint(t.position));
    // The points cover only centres, so the bounds are grown once by the largest particle size or
    // trail width found.
    grow = std::max(grow, std::max(p.size, trails.enabled ? trails.widthOverTrail.max() : 0.0f));
  }
  _bounds.Expand(grow);
}

void ParticleSystem::FinishIfDone() {
  // A run is over only when emission has stopped and the last particle is gone. Dropping _playing
  // first makes the stop action happen once per run.
  if (!_playing || _emitting || !_particles.empty()) return;
  _playing = false;
  switch (main.stopAction) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      gameObject().SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      engine::Destroy(&gameObject());
      break;
  }
}

// ---- drawing

bool ParticleSystem::GetWorldBounds(Bounds& out) const {
  if (_particles.empty()) return false;
  out = _bounds;
  return true;
}

// Trails fall back to the particles' own material before the built-in one.
const gpu::Material& ParticleSystem::DrawMaterial(bool trail) const {
  if (trail && _trailMaterial) return *_trailMaterial;
  if (_material) return *_material;
  return BuiltinParticleMaterial(_blend);
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (_particles.empty()) return;
  Mat4 toWorld = SimulationToWorld();
  // Trails go first so that the particles are drawn over them.
  if (trails.enabled) DrawTrails(ctx, toWorld);

  ViewAxes view = ViewAxes::Of(ctx);
  std::shared_ptr<gpu::Texture> texture = _texture;
  // The default texture is used only when neither the system nor its material brings one.
  if (!texture && !DrawMaterial(false).GetTexture("_MainTex") && ctx.system)
    texture = ctx.system->DefaultParticleTexture();
  const gpu::Material& material = DrawMaterial(false);
  for (const Particle& p : _particles) {
    Vec3 c = toWorld.MultiplyPoint(p.position);
    float half = p.size * 0.5f;
    // At a rotation of 90 the angle is -90 degrees, so r points down the screen and u to the
    // right, a quarter turn clockwise.
    float a = -p.rotation * kDeg2Rad;  // positive start rotation turns clockwise on screen
    float cs = std::cos(a), sn = std::sin(a);
    Vec3 r = (view.right * cs + view.up * sn) * half;
    Vec3 u = (view.up * cs - view.right * sn) * half;
    gpu::SpriteQuad quad;
    quad.corners = {c - r - u, c + r - u, c + r + u, c - r + u};
    quad.color = p.color;
    ctx.batch.Draw(quad, texture, material);
  }
}

void ParticleSystem::DrawTrails(RenderContext& ctx, const Mat4& toWorld) {
  _trailVertices.clear();
  _trailIndices.clear();
  ViewAxes view = ViewAxes::Of(ctx);
  std::vector<StripPoint> points;
  std::vector<Vec3> path;
  for (const Particle& p : _particles) {
    if (p.trail.empty() || !HasTrail(p)) continue;
    points.clear();
    Color base = trails.colorOverLifetime.Evaluate(p.normalizedAge(), p.random);
    if (trails.inheritParticleColor) base = base * p.color;
    float widthScale = trails.sizeAffectsWidth ? p.size : 1.0f;
    // Head first: the particle itself, then its kept points from newest to oldest.
    path.assign(1, p.position);
    // A point kept this very step coincides with the head; skipping near-duplicates avoids
    // segments with no length, which have no direction.
    for (auto it = p.trail.rbegin(); it != p.trail.rend(); ++it)
      if (Vec3::Distance(it->position, path.back()) > 1e-5f) path.push_back(it->position);
    std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Runs from 0 at the head to 1 at the oldest point, so three points get 0, 0.5 and 1; a lone
      // point gets 0 instead of dividing by zero.
      float along = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
      Color c = base * trails.colorOverTrail.Evaluate(along, p.random);
      points.push_back(
          {toWorld.MultiplyPoint(path[i]), trails.widthOverTrail.Evaluate(along, p.random) * widthScale, c});
    }
    AppendStrip(points, view, false, _trailVertices, _trailIndices);
  }
  if (_trailIndices.empty()) return;
  // The strips bypass the batch, so sprites queued earlier must be sent first to keep the drawing
  // order.
  ctx.batch.Flush();
  // A copy, because the default texture set below must not leak into the shared material.
  gpu::Material material = DrawMaterial(true);
  if (!material.GetTexture("_MainTex") && ctx.system)
    material.SetMainTexture(ctx.system->DefaultParticleTexture());
  ctx.device.DrawVertices(_trailVertices, _trailIndices, material);
}

}  // namespace engine
