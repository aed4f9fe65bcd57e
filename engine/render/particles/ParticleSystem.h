#pragma once
// A particle effect on its object: settings in modules (main, emission, shape, colour and
// size over lifetime, lights, trails), simulated once per frame with scaled game time
// after the frame's updates, and drawn as camera-facing quads through the sprite batch.
// Every random pick goes through engine::Random::Shared(), so a seeded run replays.
//
//   auto* ps = go->AddComponent<ParticleSystem>();
//   ps->main.startLifetime = 1.5f;
//   ps->emission.rateOverTime = 0;
//   ps->emission.bursts.push_back({0, 40});
//   ps->SetBlend(ParticleBlend::Additive);
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gpu/Material.h"
#include "engine/render/gpu/Mesh.h"
#include "engine/render/particles/Particle.h"
#include "engine/render/particles/ParticleEmissionModule.h"
#include "engine/render/particles/ParticleLifetimeModules.h"
#include "engine/render/particles/ParticleLightsModule.h"
#include "engine/render/particles/ParticleMainModule.h"
#include "engine/render/particles/ParticleShapeModule.h"
#include "engine/render/particles/ParticleTrailModule.h"

namespace engine {

enum class ParticleStopBehavior {
  StopEmitting,          // live particles play out their lives
  StopEmittingAndClear,  // and vanish at once
};

enum class ParticleBlend { Alpha, Additive };

class ParticleSystem : public Renderer {
 public:
  using MainModule = ParticleMainModule;
  using EmissionModule = ParticleEmissionModule;
  using ShapeModule = ParticleShapeModule;
  using ColorOverLifetimeModule = ParticleColorOverLifetimeModule;
  using SizeOverLifetimeModule = ParticleSizeOverLifetimeModule;
  using LightsModule = ParticleLightsModule;
  using TrailModule = ParticleTrailModule;

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  LightsModule lights;
  TrailModule trails;

  // Starts a cycle (or resumes after Pause); nothing happens while already emitting.
  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause();
  // Removes every live particle.
  void Clear();
  // Births `count` particles now, playing or not.
  void Emit(int count);
  // Advances the simulation by `seconds` of game time (the frame loop calls this).
  void Simulate(float seconds);

  // Playing from Play until emission has ended and the last particle has died.
  bool isPlaying() const { return _playing && !_paused; }
  bool isPaused() const { return _paused; }
  bool isEmitting() const { return _playing && _emitting && !_paused; }
  bool isStopped() const { return !_playing && !_paused; }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  float time() const { return _time; }  // seconds into the current cycle
  const std::vector<Particle>& particles() const { return _particles; }
  // The particle lights of the last simulation step (none while the module is off).
  const std::vector<ParticleLight>& activeLights() const { return _lights; }
  // Whether a particle carries a light / a trail under the modules' current ratios.
  bool HasLight(const Particle& p) const;
  bool HasTrail(const Particle& p) const;

  // ---- drawing
  ParticleBlend blend() const { return _blend; }
  void SetBlend(ParticleBlend b) { _blend = b; }
  // null: the built-in particle material of the blend mode.
  const std::shared_ptr<gpu::Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<gpu::Material> m) { _material = std::move(m); }
  const std::shared_ptr<gpu::Material>& trailMaterial() const { return _trailMaterial; }
  void SetTrailMaterial(std::shared_ptr<gpu::Material> m) { _trailMaterial = std::move(m); }
  // null: the soft round default spot.
  const std::shared_ptr<gpu::Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<gpu::Texture> t) { _texture = std::move(t); }

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(RenderContext& ctx) override;
  std::string TypeName() const override { return "ParticleSystem"; }

 protected:
  bool WantsUpdates() const override { return true; }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Age(float dt);
  void RunEmission(float dt);
  void EmitBetween(float from, float to);
  void EmitOne();
  void ApplyLifetimeModules(Particle& p) const;
  void UpdateTrail(Particle& p);
  void UpdateLights();
  void UpdateBounds();
  void FinishIfDone();
  Mat4 SimulationToWorld() const;
  const gpu::Material& DrawMaterial(bool trail) const;
  void DrawTrails(RenderContext& ctx, const Mat4& toWorld);

  std::vector<Particle> _particles;
  std::vector<ParticleLight> _lights;
  Bounds _bounds;  // world units, particles and trails
  bool _playing = false, _emitting = false, _paused = false;
  float _time = 0;       // into the cycle
  double _clock = 0;     // simulation seconds since the component was made
  float _rateCarry = 0;  // fraction of a particle owed by the rate
  std::uint64_t _serial = 0;
  ParticleBlend _blend = ParticleBlend::Alpha;
  std::shared_ptr<gpu::Material> _material, _trailMaterial;
  std::shared_ptr<gpu::Texture> _texture;
  std::vector<gpu::Vertex> _trailVertices;
  std::vector<std::uint32_t> _trailIndices;
};

}  // namespace engine
