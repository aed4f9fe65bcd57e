// Particle systems: emission, lifetimes, stopping, spaces, lights, trails and drawing.
#include "SceneTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/particles/ParticleSystem.h"

namespace engine::scene_testing {
namespace {

// Drives particle systems through simulated time and checks how many particles live, how they move
// and look, and what reaches the null device. Tests create a system, set its modules, cause births
// through a rate, a burst or Emit, and then read the particles, their lights or the recorded
// draws, mostly after stepping the world. Time moves in frames, so checks on timing sit a little
// before or after the moment of change. The camera from SetUp is what lets the systems appear in
// the draws.
class Particles : public NullSceneTest {
 protected:
  void SetUp() override {
    NullSceneTest::SetUp();
    AddCamera(7.68f);
  }
  // A system that emits only what the test asks for.
  ParticleSystem* MakeSystem(const std::string& name = "Effect") {
    // With no rate, counts depend only on bursts and Emit. A lifetime of 1 s also means that a
    // test which steps further must raise it to keep its particles.
    auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 0;
    ps->main.startLifetime = 1;
    ps->main.startSpeed = 1;
    return ps;
  }
};

TEST_F(Particles, BurstBirthsItsCountAndTheyDieAfterTheirLifetime) {
  ParticleSystem* ps = MakeSystem();
  ps->main.looping = false;
  ps->main.duration = 0.5f;
  ps->emission.bursts.push_back({0, 10});
  tw.Step();
  EXPECT_EQ(ps->particleCount(), 10);
  // The emission cycle ended at 0.5 s, but the particles born at 0 live to 1 s, and they keep the
  // system playing until then.
  tw.StepSeconds(0.9f);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_TRUE(ps->isPlaying());
  tw.StepSeconds(0.15f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());  // the cycle is over and the last particle gone
}

TEST_F(Particles, BurstsRepeatEveryCycleOfALoopingSystem) {
  ParticleSystem* ps = MakeSystem();
  ps->main.duration = 1;
  // Long enough that no particle dies, so the count is the sum of births: 4 by 0.55 s, 8 by 1.05
  // s, and 16 by 2.05 s, after the second cycle's bursts at 1.5 and 1.6 s.
  ps->main.startLifetime = 10;
  ps->emission.bursts.push_back({0.5f, 4, 2, 0.1f});  // 4 at 0.5 s and at 0.6 s
  tw.StepSeconds(0.55f);
  EXPECT_EQ(ps->particleCount(), 4);
  tw.StepSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 8);
  tw.StepSeconds(1);
  EXPECT_EQ(ps->particleCount(), 16);
}

class ParticleRates : public Particles, public ::testing::WithParamInterface<float> {};

TEST_P(ParticleRates, RateOverTimeBirthsThatManyASecond) {
  ParticleSystem* ps = MakeSystem();
  // Outlasts the second measured, so the count equals the births. The tolerance of 1 covers a
  // birth that falls just across a frame boundary.
  ps->main.startLifetime = 5;
  ps->emission.rateOverTime = GetParam();
  tw.StepSeconds(1);
  EXPECT_NEAR(ps->particleCount(), GetParam(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(PerSecond, ParticleRates, ::testing::Values(10.0f, 30.0f, 45.0f, 200.0f));

TEST_F(Particles, MaxParticlesCapsTheCount) {
  ParticleSystem* ps = MakeSystem();
  ps->main.maxParticles = 25;
  ps->emission.bursts.push_back({0, 100});
  tw.Step();
  EXPECT_EQ(ps->particleCount(), 25);
}

TEST_F(Particles, StopEndsEmissionAndTheStopActionRunsWhenTheLastParticleDies) {
  ParticleSystem* ps = MakeSystem();
  ps->emission.rateOverTime = 50;
  ps->main.stopAction = ParticleStopAction::Destroy;
  // A Ref tests false once its object is destroyed, so it can still be asked when ps itself has
  // gone.
  Ref<GameObject> object = &ps->gameObject();
  tw.StepSeconds(0.5f);
  ps->Stop();
  int left = ps->particleCount();
  EXPECT_GT(left, 20);
  EXPECT_FALSE(ps->isEmitting());
  // About 25 particles were born between 0 and 0.5 s. At 0.9 s they are still within their 1 s of
  // life; at 1.6 s even the last has passed its end at 1.5 s.
  tw.StepSeconds(0.4f);
  EXPECT_LE(ps->particleCount(), left);
  EXPECT_TRUE(ps->isPlaying());  // still playing out the live particles
  EXPECT_TRUE(object);
  tw.StepSeconds(0.7f);
  EXPECT_FALSE(object);  // emptied, so destroyed
}

TEST_F(Particles, StopAndClearEmptiesAtOnceAndDisableSwitchesTheObjectOff) {
  ParticleSystem* ps = MakeSystem();
  ps->emission.rateOverTime = 50;
  ps->main.stopAction = ParticleStopAction::Disable;
  tw.StepSeconds(0.3f);
  // Clearing leaves no particles to wait for, so the stop action runs inside this call, with no
  // step in between.
  ps->Stop(ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->gameObject().activeSelf());
}

TEST_F(Particles, PauseFreezesAndPlayResumes) {
  ParticleSystem* ps = MakeSystem();
  ps->Emit(3);
  Vec3 before = ps->particles()[0].position;
  ps->Pause();
  tw.StepSeconds(0.5f);
  EXPECT_EQ(ps->particles()[0].position, before);
  ps->Play();
  // The particle lives 1 s. Had the paused half second aged it, it would be at its end here and
  // particles()[0] might not exist.
  tw.StepSeconds(0.5f);
  EXPECT_NE(ps->particles()[0].position, before);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, SameSeedReplaysTheSameParticles) {
  auto run = [](unsigned seed) {
    // Each run gets a world of its own with the seed given, and relies on the default emission
    // rate, which MakeSystem would have set to zero.
    engine::testing::TestWorld world(seed);
    auto* ps = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
    ps->main.startSpeed = ParticleCurve::Between(1, 4);
    ps->main.startColor = ParticleGradient::Between({1, 0, 0, 1}, {0, 0, 1, 1});
    world.StepSeconds(0.5f);
    std::vector<float> out;
    for (const Particle& p : ps->particles()) out.insert(out.end(), {p.position.x, p.position.z, p.color.r});
    return out;
  };
  std::vector<float> a = run(7);
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, run(7));
  EXPECT_NE(a, run(8));
}

TEST_F(Particles, GravityPullsDownAndLifetimeModulesChangeColourAndSize) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startSpeed = 0;
  ps->main.gravityModifier = 1;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = ParticleGradient::Over({1, 1, 1, 1}, {1, 1, 1, 0});
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0);
  ps->Emit(1);
  // Half of the 1 s life: alpha and size, both on their way from 1 to 0, are near 0.5, give or
  // take a frame.
  tw.StepSeconds(0.5f);
  const Particle& p = ps->particles()[0];
  EXPECT_LT(p.velocity.y, -4.5f);  // about 9.81 * 0.5
  EXPECT_NEAR(p.color.a, 0.5f, 0.03f);
  EXPECT_NEAR(p.size, 0.5f, 0.03f);
}

TEST_F(Particles, LocalParticlesMoveWithTheirObjectWorldParticlesStay) {
  for (ParticleSimulationSpace space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startSpeed = 0;
    ps->main.simulationSpace = space;
    // Without a shape the particle is born at the object's origin, so the centre of the bounds is
    // 0 if it stays and 5 if it moves along.
    ps->shape.enabled = false;
    ps->Emit(1);
    ps->transform().SetPosition({5, 0, 0});
    tw.Step();
    Bounds b;
    ASSERT_TRUE(ps->GetWorldBounds(b));
    EXPECT_NEAR(b.center.x, space == ParticleSimulationSpace::Local ? 5 : 0, 1e-4f);
    DestroyImmediate(&ps->gameObject());
  }
}

TEST_F(Particles, ShapesPlaceParticlesOnTheirOutline) {
  ParticleSystem* ps = MakeSystem();
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 2;
  ps->shape.radiusThickness = 0;  // the rim only
  ps->Emit(50);
  for (const Particle& p : ps->particles()) {
    EXPECT_NEAR(p.position.xy().Length(), 2, 1e-3f);
    EXPECT_NEAR(Vec3::Dot(p.velocity.Normalized(), p.position.Normalized()), 1, 1e-3f);  // outwards
  }
  // The rim particles would otherwise be measured against the cone below.
  ps->Clear();
  ps->shape.shapeType = ParticleShapeType::Cone;
  ps->shape.angle = 30;
  ps->shape.radiusThickness = 1;
  ps->Emit(50);
  for (const Particle& p : ps->particles())
    EXPECT_GE(p.velocity.Normalized().z, std::cos(30 * kDeg2Rad) - 1e-4f);  // within the cone
}

TEST_F(Particles, DrawnAsOneBatchOfCameraFacingQuadsWithTheSoftDefaultTexture) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startSize = 0.5f;
  ps->Emit(300);
  tw.Step();
  const auto& draws = null().LastFrameDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].shader, gpu::shaders::kParticlesAlphaBlended);
  // 300 particles with 4 corners each.
  EXPECT_EQ(draws[0].vertices.size(), 1200u);
  EXPECT_EQ(draws[0].MainTextureId(), render.DefaultParticleTexture()->Id());
  // A quad faces the camera: its corners share one depth and span the particle's size.
  EXPECT_EQ(draws[0].vertices[0].position.z, draws[0].vertices[2].position.z);
  EXPECT_NEAR(Vec3::Distance(draws[0].vertices[0].position, draws[0].vertices[1].position), 0.5f, 1e-4f);
  gpu::Image spot = render.DefaultParticleTexture()->ReadPixels();
  EXPECT_GT(spot.At(32, 32).a, 240);
  EXPECT_EQ(spot.At(0, 0).a, 0);

  ps->SetBlend(ParticleBlend::Additive);
  tw.Step();
  EXPECT_EQ(null().LastFrameDraws()[0].shader, gpu::shaders::kParticlesAdditive);
}

TEST_F(Particles, LightsModuleLightsAShareOfParticlesFromItsTemplate) {
  ParticleSystem* ps = MakeSystem();
  GameObject* lightObject = GameObject::Create("Light", &ps->transform());
  auto* light = lightObject->AddComponent<Light>();
  light->range = 4;
  light->intensity = 2;
  light->color = {1, 1, 0, 1};
  ps->main.startSize = 0.5f;
  ps->main.startColor = Color{1, 0, 1, 0.5f};
  ps->lights.light = light;
  ps->lights.ratio = 0.5f;
  ps->lights.useRandomDistribution = false;
  ps->lights.maxLights = 100;
  ps->lights.rangeMultiplier = 3;
  ps->Emit(10);
  tw.Step();
  EXPECT_TRUE(ps->activeLights().empty());  // the module is off
  ps->lights.enabled = true;
  tw.Step();
  // Half of 10 particles; with random distribution off the share is exact. Range is template range
  // * multiplier * particle size = 6, intensity is 2 * particle alpha = 1, and the colours
  // multiply channel by channel.
  ASSERT_EQ(ps->activeLights().size(), 5u);
  const ParticleLight& l = ps->activeLights()[0];
  EXPECT_FLOAT_EQ(l.range, 4 * 3 * 0.5f);
  EXPECT_FLOAT_EQ(l.intensity, 2 * 0.5f);
  EXPECT_EQ(l.color, (Color{1, 0, 0, 0.5f}));
  ps->lights.maxLights = 2;
  light->range = 1;  // the template is read every frame
  tw.Step();
  // The ratio still asks for 5 lights, so the cap of 2 decides.
  ASSERT_EQ(ps->activeLights().size(), 2u);
  EXPECT_FLOAT_EQ(ps->activeLights()[0].range, 1 * 3 * 0.5f);
}

TEST_F(Particles, TrailsFollowMovingParticlesAsRibbons) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startSpeed = 3;
  ps->shape.enabled = false;  // straight along +z would face the camera: aim across instead
  ps->transform().SetEulerAngles({0, 90, 0});
  ps->trails.enabled = true;
  ps->trails.minVertexDistance = 0.01f;
  ps->trails.colorOverLifetime = Color{1, 1, 1, 0.25f};
  ps->Emit(2);
  tw.StepSeconds(0.3f);
  ASSERT_FALSE(ps->particles()[0].trail.empty());
  const auto& draws = null().LastFrameDraws();
  ASSERT_EQ(draws.size(), 2u);  // the trails, then the particles
  // Two trails of a single segment would need 8 vertices, so more than that means trails with
  // several points.
  EXPECT_GT(draws[0].vertices.size(), 8u);
  EXPECT_NEAR(draws[0].vertices[0].color.a, 0.25f, 1e-5f);
  ps->trails.enabled = false;
  tw.Step();
  EXPECT_EQ(null().LastFrameDraws().size(), 1u);
  // Switching the module off also drops the stored points, not just their drawing.
  EXPECT_TRUE(ps->particles()[0].trail.empty());
}

}  // namespace
}  // namespace engine::scene_testing
