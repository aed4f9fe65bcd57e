// Lines and trails become camera-facing ribbons.
#include "SceneTestSupport.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine::scene_testing {
namespace {

// On the null device a draw is kept as a record, so these tests check vertices and indices instead
// of pixels.
class Strips : public NullSceneTest {
 protected:
  void SetUp() override {
    NullSceneTest::SetUp();
    AddCamera(7.68f);
  }
  // The one draw of the last frame.
  const gpu::DrawRecord& OnlyDraw() {
    // Call this only after a step that drew something: the size check reports a failure but does
    // not return, and front() needs an element. The reference is into the device's list for the
    // last frame, so fetch it again after another step.
    const auto& draws = null().LastFrameDraws();
    EXPECT_EQ(draws.size(), 1u);
    return draws.front();
  }
};

TEST_F(Strips, LineIsARibbonWhoseWidthAndColourRunFromStartToEnd) {
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  line->startWidth = 1;
  line->endWidth = 0.5f;
  line->startColor = Color{1, 0, 0, 1};
  line->endColor = Color{0, 0, 1, 1};
  tw.Step();
  const gpu::DrawRecord& draw = OnlyDraw();
  ASSERT_EQ(draw.vertices.size(), 6u);  // two a point
  EXPECT_EQ(draw.indices.size(), 12u);  // two triangles a segment
  // Facing a camera that looks down +z, the first point's edge runs across the line (y).
  EXPECT_NEAR(std::fabs(draw.vertices[0].position.y - draw.vertices[1].position.y), 1.0f, 1e-5f);
  EXPECT_NEAR(draw.vertices[0].position.x, 0, 1e-5f);
  // Vertices 4 and 5 belong to the last point. The line arrives there going up y, so its edge runs
  // along x and is as long as the end width.
  EXPECT_NEAR(std::fabs(draw.vertices[4].position.x - draw.vertices[5].position.x), 0.5f, 1e-5f);
  EXPECT_EQ(draw.vertices[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(draw.vertices[5].color, (Color{0, 0, 1, 1}));

  line->loop = true;
  tw.Step();
  // Three segments now instead of two, at 6 indices each: 3 x 6 = 18.
  EXPECT_EQ(OnlyDraw().indices.size(), 18u);  // the closing segment back to the start
}

TEST_F(Strips, LocalSpaceLineMovesWithItsObject) {
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositions({{0, 0, 0}, {1, 0, 0}});
  line->transform().SetPosition({3, 1, 0});
  Mesh baked;
  line->BakeMesh(baked);
  // The line's own centre is (0.5, 0), and the object's place (3, 1) is added to it, giving (3.5,
  // 1). Baking needs no step of the world beforehand.
  EXPECT_EQ(baked.bounds.center, (Vec3{3.5f, 1, 0}));
}

TEST_F(Strips, TrailFollowsItsObjectAndForgetsOldPoints) {
  GameObject* go = GameObject::Create("Comet");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  for (int i = 1; i <= 20; ++i) {
    // Each move of 0.2 is longer than the minimum distance of 0.1, so every frame leaves a point.
    go->transform().SetPosition({0.2f * i, 0, 0});
    tw.Step();
  }
  // 20 frames of 1/60 s: all younger than half a second, each 0.2 apart.
  EXPECT_EQ(trail->positionCount(), 20);
  // Two vertices for each of 20 points would make 40; the bound is looser than that.
  EXPECT_GT(OnlyDraw().vertices.size(), 30u);
  EXPECT_EQ(OnlyDraw().vertices.front().color, trail->startColor);

  tw.StepSeconds(1);  // standing still: the old points age out; the head stays
  EXPECT_EQ(trail->positionCount(), 1);
  // One point has no segment to span, so the trail draws nothing.
  EXPECT_TRUE(null().LastFrameDraws().empty());

  // While not emitting, the trail does not even keep its head: the jump to x = 10 adds no point
  // and the last one ages out. Once it emits again, three frames at rest give one point, not
  // three.
  trail->emitting = false;
  go->transform().SetPosition({10, 0, 0});
  tw.StepSeconds(1);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  tw.Step(3);
  EXPECT_EQ(trail->positionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  // A point can be added by hand, without the object moving or a frame passing.
  trail->AddPosition({1, 2, 0});
  EXPECT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->GetPosition(0), (Vec3{1, 2, 0}));
}

TEST_F(Strips, TrailWithAGradientColoursItsLengthFromHeadToTail) {
  GameObject* go = GameObject::Create("Rainbow");
  auto* trail = go->AddComponent<TrailRenderer>();
  // Long enough that no point ages out during the test.
  trail->time = 100;
  trail->minVertexDistance = 0.1f;
  ColorGradient gradient;
  gradient.colorKeys = {{0, Color{1, 0, 0, 1}}, {0.5f, Color{0, 1, 0, 1}}, {1, Color{0, 0, 1, 1}}};
  gradient.alphaKeys = {{0, 1}, {1, 0.5f}};
  trail->colorGradient = gradient;
  for (int i = 0; i <= 2; ++i) {
    go->transform().SetPosition({1.0f * i, 0, 0});
    tw.Step();
  }
  // Three points: the head, the middle and the tail, two vertices each.
  const auto& vertices = OnlyDraw().vertices;
  ASSERT_EQ(vertices.size(), 6u);
  EXPECT_EQ(vertices[0].color, (Color{1, 0, 0, 1}));
  // The head is at x = 2 and the tail at x = 0, so the middle point lies at 0.5 of the length.
  // That is exactly on the green key, and alpha is halfway from 1 to 0.5, which is 0.75.
  EXPECT_EQ(vertices[2].color, (Color{0, 1, 0, 0.75f}));
  EXPECT_EQ(vertices[5].color, (Color{0, 0, 1, 0.5f}));
}

TEST(ColorGradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
  ColorGradient g;
  EXPECT_EQ(g.Evaluate(0.3f), Color::White());
  g.colorKeys = {{0.2f, Color{1, 0, 0, 1}}, {0.6f, Color{0, 0, 1, 1}}};
  g.alphaKeys = {{0, 0}, {1, 1}};
  struct Case {
    float t;
    Color expected;
  };
  for (const Case& c : {Case{0, {1, 0, 0, 0}}, Case{0.4f, {0.5f, 0, 0.5f, 0.4f}}, Case{1, {0, 0, 1, 1}}}) {
    Color got = g.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
  }
}

}  // namespace
}  // namespace engine::scene_testing
