/*
 * Checks that the shadow effect, when added to an object with an image, sets up a soft shadow and
 * a companion that moves it with the button's state. The image has to be there before the effect
 * is added.
 */
#include <gtest/gtest.h>

#include "app/util/ui/UIShadowEffect.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/InteractiveShadow.h"
#include "engine/ui/SoftShadow.h"

using namespace engine;

namespace {

TEST(UIShadowEffect, AddsASoftShadowThatFlattensWhenPressed) {
  engine::testing::TestWorld tw;
  GameObject* go = GameObject::Create("Button", nullptr, true);
  go->AddComponent<Image>();
  go->AddComponent<UIShadowEffect>();
  auto* shadow = go->GetComponent<SoftShadow>();
  auto* interactive = go->GetComponent<InteractiveShadow>();
  ASSERT_NE(shadow, nullptr);
  ASSERT_NE(interactive, nullptr);
  EXPECT_EQ(shadow->size, 10);
  EXPECT_EQ(shadow->offsetDistance, 5);
  // Every state but Pressed keeps the resting target (5, 10); Pressed drops it to zero, so the
  // button looks pushed flat.
  EXPECT_EQ(interactive->TargetFor(Selectable::SelectionState::Highlighted), Vec2(5, 10));
  EXPECT_EQ(interactive->TargetFor(Selectable::SelectionState::Selected), Vec2(5, 10));
  EXPECT_EQ(interactive->TargetFor(Selectable::SelectionState::Pressed), Vec2(0, 0));
  EXPECT_EQ(interactive->TargetFor(Selectable::SelectionState::Normal), Vec2(5, 10));
}

// With no image to shade, neither of the two components may appear.
TEST(UIShadowEffect, WithoutAGraphicToShadeAddsNothing) {
  engine::testing::TestWorld tw;
  GameObject* go = GameObject::Create("Empty", nullptr, true);
  go->AddComponent<UIShadowEffect>();
  EXPECT_EQ(go->GetComponent<SoftShadow>(), nullptr);
  EXPECT_EQ(go->GetComponent<InteractiveShadow>(), nullptr);
}

}  // namespace
