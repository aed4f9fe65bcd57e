// The light and haze controls of the glowing effects.
#include <gtest/gtest.h>

#include "app/games/fidget/LightControl.h"
#include "app/games/fidget/LightControl2.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// An effect as the templates make it: a particle system with a child light that its
// particle lights copy, and (for LightControl) a separate haze particle object.
struct Effect {
  ParticleSystem* system = nullptr;
  Light* light = nullptr;
  ParticleSystem* haze = nullptr;
};

class LightControls : public ::testing::Test {
 protected:
  engine::testing::TestWorld tw;

  // Builds the effect inside Instantiate's callback and hands its parts back through e, whose
  // pointers belong to the world. configure runs last, after the references are wired, so a test
  // can change a setting or remove a reference before the first frame. The if constexpr keeps the
  // Haze assignment from being compiled for a control other than LightControl.
  template <typename Control>
  Control* Build(Effect& e, bool withHaze, const std::function<void(Control&)>& configure = {}) {
    Control* control = nullptr;
    tw.world().Instantiate(
        [&](Transform* parent) {
          GameObject* root = GameObject::Create("Glow", parent);
          e.system = root->AddComponent<ParticleSystem>();
          e.system->main.startColor = Color{0.2f, 0.4f, 0.6f, 1};
          e.system->trails.colorOverLifetime = Color{0.9f, 0.8f, 0.7f, 1};
          e.light = GameObject::Create("Point Light", &root->transform())->AddComponent<Light>();
          if (withHaze) {
            e.haze = GameObject::Create("Haze", &root->transform())->AddComponent<ParticleSystem>();
            // The haze starts opaque with three different channels, so a changed alpha or a
            // disturbed colour can only come from the control.
            e.haze->main.startColor = Color{0.3f, 0.5f, 0.7f, 1};
          }
          control = root->AddComponent<Control>();
          control->particleLight = e.light;
          if constexpr (std::is_same_v<Control, LightControl>)
            if (e.haze) control->Haze = &e.haze->gameObject();
          if (configure) configure(*control);
          return root;
        },
        nullptr);
    return control;
  }
};

TEST_F(LightControls, EverySettingIsAppliedOnEachFrame) {
  Effect e;
  LightControl* control = Build<LightControl>(e, true);
  tw.Step();
  EXPECT_TRUE(e.system->lights.enabled);
  EXPECT_FLOAT_EQ(e.light->range, 300);
  EXPECT_FLOAT_EQ(e.light->intensity, 1);
  EXPECT_TRUE(e.haze->gameObject().activeSelf());
  // The default haze level is 120 on a scale of 0 to 255, which gives an alpha of about 0.47.
  EXPECT_FLOAT_EQ(e.haze->main.startColor.color().a, 120.0f / 255.0f);

  control->enableLight = false;
  control->lightRange = 42;
  control->lightIntensity = 0.25f;
  e.light->range = 7;  // whoever else changes the light is overruled next frame
  tw.Step();
  EXPECT_FALSE(e.system->lights.enabled);
  EXPECT_FLOAT_EQ(e.light->range, 42);
  EXPECT_FLOAT_EQ(e.light->intensity, 0.25f);
  EXPECT_FALSE(tw.log().Contains("LightControl"));  // everything was wired
}

// Adds a haze level as the parameter to the same fixture, so Build and the world are available in
// each run.
class HazeLevels : public LightControls, public ::testing::WithParamInterface<float> {};

TEST_P(HazeLevels, HazeLevelSetsTheHazeAlphaAndKeepsItsColour) {
  float level = GetParam();
  Effect e;
  Build<LightControl>(e, true, [&](LightControl& c) { c.hazeLevel = level; });
  // At 60 particles a second, the 0.2 s step emits about twelve, enough for the particle checks
  // below to have something to read.
  e.haze->emission.rateOverTime = 60;
  tw.StepSeconds(0.2f);
  Color start = e.haze->main.startColor.color();
  EXPECT_FLOAT_EQ(start.a, level / 255.0f);
  EXPECT_FLOAT_EQ(start.r, 0.3f);
  EXPECT_FLOAT_EQ(start.b, 0.7f);
  // Present, with particles, whatever its opacity.
  EXPECT_TRUE(e.haze->gameObject().activeInHierarchy());
  // Must stop the test when it fails, because back() on an empty list is undefined.
  ASSERT_GT(e.haze->particleCount(), 0);
  EXPECT_FLOAT_EQ(e.haze->particles().back().color.a, level / 255.0f);
}

// Both ends of the scale and the default: at 0 the haze is fully transparent but must still be
// active and emitting.
INSTANTIATE_TEST_SUITE_P(Levels, HazeLevels, ::testing::Values(0.0f, 120.0f, 255.0f));

TEST_F(LightControls, TurningHazeOffDeactivatesTheHazeObjectOnTheNextFrame) {
  Effect e;
  LightControl* control = Build<LightControl>(e, true);
  tw.Step();
  control->enableHaze = false;
  // Changing the field does nothing by itself; the object follows when the control next runs.
  EXPECT_TRUE(e.haze->gameObject().activeSelf());
  tw.Step();
  EXPECT_FALSE(e.haze->gameObject().activeSelf());
  control->enableHaze = true;
  tw.Step();
  EXPECT_TRUE(e.haze->gameObject().activeSelf());
}

TEST_F(LightControls, SecondControlDrivesTheTrailOfItsOwnParticles) {
  Effect e;
  // No haze object is built, since this control uses the trails of the particle system it sits on.
  LightControl2* control = Build<LightControl2>(e, false);
  tw.Step();
  EXPECT_TRUE(e.system->trails.enabled);
  EXPECT_TRUE(e.system->lights.enabled);
  EXPECT_FLOAT_EQ(e.light->range, 300);
  Color trail = e.system->trails.colorOverLifetime.color();
  // Only the alpha is replaced, with the default level of 200 giving about 0.78, while green keeps
  // the 0.8 set in Build.
  EXPECT_FLOAT_EQ(trail.a, 200.0f / 255.0f);
  EXPECT_FLOAT_EQ(trail.g, 0.8f);

  control->enableHaze = false;
  control->enableLight = false;
  control->hazeLevel = 0;
  tw.Step();
  EXPECT_FALSE(e.system->trails.enabled);
  EXPECT_FALSE(e.system->lights.enabled);
  // The level is applied even while the trails are switched off, and the 255 below reaches the
  // colour with enableHaze still false.
  EXPECT_FLOAT_EQ(e.system->trails.colorOverLifetime.color().a, 0);
  control->hazeLevel = 255;
  tw.Step();
  EXPECT_FLOAT_EQ(e.system->trails.colorOverLifetime.color().a, 1);
}

TEST_F(LightControls, MissingReferencesAreLoggedOnceAndTheRestStillApplies) {
  Effect e;
  LightControl* control = Build<LightControl>(e, false, [](LightControl& c) { c.particleLight = nullptr; });
  tw.Step(3);
  // Three frames but two lines: one for each missing reference, not one for each frame.
  EXPECT_EQ(tw.log().Count("LightControl on Glow"), 2);  // no haze, no light
  EXPECT_FALSE(control->Haze);
}

}  // namespace
