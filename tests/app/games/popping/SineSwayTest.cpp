// The sway every popping thing shares, through each component that carries it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/games/popping/balloons/BalloonEffect.h"
#include "app/games/popping/jelly/JellyBalloonMovement.h"
#include "app/games/popping/jelly/JellyIconBalloonEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Each entry pairs a label for failure traces with a function that adds one concrete component and
// hands it back as a SineSway pointer, so a single loop can drive three unrelated component types.
struct Swayer {
  const char* name;
  std::function<SineSway*(GameObject&)> add;
};

const Swayer kSwayers[] = {
    {"balloon", [](GameObject& go) { return go.AddComponent<PoppingGames::PopTheBalloon::BalloonEffect>(); }},
    {"jelly", [](GameObject& go) { return go.AddComponent<JellyBalloonMovement>(); }},
    {"creature", [](GameObject& go) { return go.AddComponent<JellyIconBalloonEffect>(); }},
};

TEST(SineSway, EachSwayerMovesOnlyItsAxisAlongTheSineFromWhereItStarted) {
  for (const Swayer& swayer : kSwayers) {
    for (auto axis : {SineSway::EffectType::Horizontal, SineSway::EffectType::Vertical}) {
      const bool sideways = axis == SineSway::EffectType::Horizontal;
      SCOPED_TRACE(std::string(swayer.name) + (sideways ? " sideways" : " up and down"));
      engine::testing::TestWorld tw;
      GameObject* go = GameObject::Create("Swayer");
      // Three different coordinates, so a component that writes to the wrong axis cannot pass by
      // coincidence.
      go->transform().SetPosition(Vec3{1, 2, 3});
      SineSway* sway = swayer.add(*go);
      sway->_effectType = axis;
      sway->_amplitude = 0.5f;
      sway->_speed = 3;
      tw.Step(20);
      EXPECT_FLOAT_EQ(sway->_initialValue, sideways ? 1.0f : 2.0f);
      EXPECT_GE(sway->_timeOffset, 0.0f);
      EXPECT_LE(sway->_timeOffset, 1.0f);
      const Vec3 p = go->transform().position();
      // The offset differs per component, so it is read back instead of assumed. With amplitude
      // 0.5 the sideways value stays within 0.5 to 1.5 and the vertical one within 1.5 to 2.5.
      const float expected =
          (sideways ? 1.0f : 2.0f) + 0.5f * static_cast<float>(std::sin(3 * (engine::Time().time() + sway->_timeOffset)));
      EXPECT_NEAR(sideways ? p.x : p.y, expected, 1e-4f);
      // The axis that was not chosen must still hold its starting coordinate after twenty frames.
      EXPECT_FLOAT_EQ(sideways ? p.y : p.x, sideways ? 2.0f : 1.0f);
      EXPECT_FLOAT_EQ(p.z, 3.0f);
      EXPECT_FLOAT_EQ(sway->_targetPos.x, p.x);
      EXPECT_FLOAT_EQ(sway->_targetPos.y, p.y);
    }
  }
}

}  // namespace
