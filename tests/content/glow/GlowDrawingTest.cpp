// Drawing with light in the glow, mirror and mandala games, on their real templates.
#include <string>

#include "app/games/glow/ColorProvider.h"
#include "app/games/glow/MandalaArtHandler.h"
#include "app/games/glow/MirrorColoringHandler.h"
#include "app/games/glow/PointSelectionToggleHandler.h"
#include "app/games/glow/TrailHandler.h"
#include "app/games/glow/UIPanelVisibilityHandler.h"
#include "content/games/glow/templates/GlowDrawingTemplates.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/content/glow/GlowFixture.h"

namespace glowtest {
namespace {

namespace t = content::templates::glow;
using engine::Vec2;
using engine::Vec3;

// Opens one of the drawing templates and reads the result from the game's own objects: strokes are
// children of _trailParentTransform, and swatches are children of _togglesParent. A test must call
// Open before any other helper, since they all go through the game pointer.
class GlowDrawing : public GlowTest {
 protected:
  GlowColoringHandler* game = nullptr;
  // The lengths differ on purpose for the tests: 0.2 seconds after both have started, the tap is
  // over and only the delete clip can still be heard.
  Clip tap = Tone("Tap", 0.05), remove = Tone("Delete", 3);

  // The cast is unchecked, so the caller must name a handler type that the given template really
  // builds. Without a type it returns the common base.
  template <typename Handler = GlowColoringHandler>
  Handler* Open(engine::GameObject* (*build)(engine::Transform*)) {
    game = Build(build)->GetComponent<GlowColoringHandler>();
    // The game runs two frames before its clips are replaced by the test tones.
    tw.Step(2);
    game->_tapClip = tap;
    game->_deleteClip = remove;
    return static_cast<Handler*>(game);
  }
  int StrokeCount() const { return game->_trailParentTransform->childCount(); }
  engine::GameObject& StrokeAt(int i) const { return game->_trailParentTransform->GetChild(i)->gameObject(); }
  // The index counts children, and the colour swatches begin at child 1: child 3 gives colour 2
  // and child 6 gives colour 5.
  engine::Toggle* ColourToggle(int child) const {
    return game->_togglesParent->GetChild(child)->gameObject().GetComponent<engine::Toggle>();
  }
  static bool Near(Vec3 a, Vec3 b) { return Vec3::Distance(a, b) < 1e-3f; }
};

TEST_F(GlowDrawing, AStrokeFollowsTheFingerInRainbowOrInTheChosenColour) {
  Open(t::BuildGlowColoring);
  EXPECT_TRUE(ColorProvider::IsRainbow(game->_activeColor));  // the game opens in rainbow mode
  Stroke({{1, 1}, {1.5f, 1.5f}, {2, 2}});
  ASSERT_EQ(StrokeCount(), 1);
  auto* line = StrokeAt(0).GetComponent<engine::TrailRenderer>();
  // A gradient on the line is what marks a rainbow stroke. With a chosen colour there is none, and
  // the start and end colours carry it instead.
  EXPECT_TRUE(line->colorGradient.has_value());
  // The stroke's object travels with the finger and ends at the last point, while the line keeps
  // the first point as its position 0.
  EXPECT_TRUE(Near(StrokeAt(0).transform().position(), {2, 2, 0}));
  EXPECT_NEAR(line->GetPosition(0).x, 1, 1e-3f);  // the line starts where the finger went down

  ColourToggle(3)->SetIsOn(true);  // the third colour swatch
  EXPECT_EQ(game->_activeColor, ColorProvider::GetColor(2));
  Stroke({{-1, 0}, {-2, 0}});
  ASSERT_EQ(StrokeCount(), 2);
  auto* coloured = StrokeAt(1).GetComponent<engine::TrailRenderer>();
  EXPECT_FALSE(coloured->colorGradient.has_value());
  EXPECT_EQ(coloured->startColor, ColorProvider::GetColor(2));
  EXPECT_EQ(coloured->endColor, ColorProvider::GetColor(2));
}

TEST_F(GlowDrawing, AFingerThatLandsOnTheInterfaceNeverDraws) {
  Open(t::BuildGlowColoring);
  Vec3 swatch = ColourToggle(5)->transform().position();
  // The swatch's own position is used as the touch point, so this press lands on the interface and
  // not on the canvas.
  engine::Input::InjectDown(0, {swatch.x, swatch.y});
  tw.Step();
  // Both moves are over the open canvas. Where the finger went down decides the whole gesture, so
  // sliding off the swatch must not begin a stroke.
  engine::Input::InjectMove(0, Screen(0, 1));
  tw.Step();
  engine::Input::InjectMove(0, Screen(1, 2));
  tw.Step();
  EXPECT_EQ(StrokeCount(), 0);
  EXPECT_FALSE(game->mouseButtonDown);
  engine::Input::InjectUp(0);
  tw.Step();
  EXPECT_EQ(StrokeCount(), 0);
}

TEST_F(GlowDrawing, UndoRedoAndANewStrokeThatDiscardsWhatWasUndone) {
  Open(t::BuildGlowColoring);
  EXPECT_FALSE(game->_undoBtn->interactable());
  EXPECT_FALSE(game->_deleteBtn->interactable());
  Stroke({{0, 0}, {1, 0}});
  Stroke({{0, 1}, {1, 1}});
  // A Ref turns false once its object is destroyed, so it can be tested later where a plain
  // pointer would dangle.
  engine::Ref<engine::GameObject> second = &StrokeAt(1);
  game->Undo();
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(game->_redoBtn->interactable());
  game->Redo();
  EXPECT_TRUE(second->activeSelf());
  EXPECT_FALSE(game->_redoBtn->interactable());

  game->Undo();
  tw.StepSeconds(0.2f);  // the tap has played out
  // Starting a new stroke empties the redo stack, and the undone stroke is destroyed because
  // nothing could bring it back.
  Stroke({{0, 2}, {1, 2}});
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(second);  // destroyed, not only hidden
  EXPECT_TRUE(game->_redoStack.empty());
  EXPECT_FALSE(game->_redoBtn->interactable());
  EXPECT_TRUE(SoundPlaying());  // the delete clip (the tap is long over)
  // The first stroke and the new one; the discarded stroke is on neither stack.
  EXPECT_EQ(game->_drawingStack.size(), 2u);
}

TEST_F(GlowDrawing, DeleteAllClearsBothStacksAndTheButtons) {
  Open(t::BuildGlowColoring);
  for (float y : {0.0f, 1.0f, 2.0f}) Stroke({{-1, y}, {1, y}});
  // Undoing one of the three strokes leaves two to undo and one to redo, so DeleteAll has to clear
  // both stacks.
  game->Undo();
  game->DeleteAll();
  // The frame lets the destroyed strokes leave their parent before they are counted.
  tw.Step();
  EXPECT_EQ(StrokeCount(), 0);
  EXPECT_TRUE(game->_drawingStack.empty());
  EXPECT_TRUE(game->_redoStack.empty());
  EXPECT_FALSE(game->_undoBtn->interactable());
  EXPECT_FALSE(game->_redoBtn->interactable());
  EXPECT_FALSE(game->_deleteBtn->interactable());
  // On empty stacks the buttons' actions do nothing.
  game->Undo();
  game->Redo();
  EXPECT_TRUE(game->_drawingStack.empty());
}

TEST_F(GlowDrawing, SparklesAndHumOutliveTheTouchThenOnlyTheLineStays) {
  SetSounds(true);
  Open(t::BuildGlowColoring);
  engine::Input::InjectDown(0, Screen(-2, 0));
  tw.Step();
  // Twenty small moves, one per frame, take the finger from (-2, 0) to (2, 2). That gives the hum
  // and the sparkles time to build up and the line well over ten points.
  for (int i = 1; i <= 20; ++i) {
    engine::Input::InjectMove(0, Screen(-2 + 0.2f * i, 0.1f * i));
    tw.Step();
  }
  // The reference stays valid through the test because the stroke object survives; what goes is
  // its handler, its sound and its sparkles.
  engine::GameObject& stroke = StrokeAt(0);
  auto* hum = stroke.GetComponent<engine::AudioSource>();
  ASSERT_NE(hum, nullptr);
  EXPECT_TRUE(hum->isPlaying());
  EXPECT_GT(hum->volume(), 0);
  engine::Input::InjectUp(0);
  tw.Step(3);
  auto* sparkles = stroke.GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_NE(sparkles, nullptr);
  EXPECT_GT(sparkles->particleCount(), 0);  // still fading after the finger lifted
  EXPECT_NE(stroke.GetComponent<TrailHandler>(), nullptr);

  // The handler removing itself is the sign that the fade is over. One more frame then lets the
  // other removals finish.
  ASSERT_TRUE(StepUntil([&] { return stroke.GetComponent<TrailHandler>() == nullptr; }, 3));
  tw.Step();
  EXPECT_EQ(stroke.GetComponent<engine::AudioSource>(), nullptr);
  EXPECT_EQ(stroke.GetComponentInChildren<engine::ParticleSystem>(), nullptr);
  auto* line = stroke.GetComponent<engine::TrailRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_GT(line->positionCount(), 10);
}

TEST_F(GlowDrawing, PanelsSlideAwayWhileDrawingAndBackWhenTheFingerLifts) {
  Open(t::BuildGlowColoring);
  auto* panels = game->_uiPanelVisibilityHandler.Get();
  // Half a second is enough for a slide to finish, so the positions can be compared with their end
  // values in each of the three phases.
  tw.StepSeconds(0.5f);
  for (const auto& state : panels->_panelStates) EXPECT_FLOAT_EQ(state.PanelRect->anchoredPosition().y, state.VisiblePos);
  engine::Input::InjectDown(0, Screen(0, 1));
  tw.StepSeconds(0.5f);
  for (const auto& state : panels->_panelStates)
    EXPECT_FLOAT_EQ(state.PanelRect->anchoredPosition().y, state.InvisiblePos);
  engine::Input::InjectUp(0);
  tw.StepSeconds(0.5f);
  for (const auto& state : panels->_panelStates) EXPECT_FLOAT_EQ(state.PanelRect->anchoredPosition().y, state.VisiblePos);
}

TEST_F(GlowDrawing, AFingerTakenAwayEndsItsStroke) {
  Open(t::BuildGlowColoring);
  engine::Input::InjectDown(0, Screen(0, 1));
  tw.Step();
  engine::Input::InjectMove(0, Screen(1, 1));
  tw.Step();
  ASSERT_TRUE(game->mouseButtonDown);
  // The finger never sends an up event here. Losing focus must end the stroke by itself, or the
  // next touch would find one still open.
  engine::Input::InjectFocusLost();
  tw.Step(2);
  EXPECT_FALSE(game->mouseButtonDown);
  EXPECT_FALSE(game->CurrentTrailObj);
}

TEST_F(GlowDrawing, MirrorDrawingGivesEveryStrokeATwinAcrossTheMiddle) {
  auto* mirror = Open<MirrorColoringHandler>(t::BuildMirrorColoring);
  ColourToggle(6)->SetIsOn(true);
  engine::Input::InjectDown(0, Screen(2, 1));
  tw.Step();
  ASSERT_TRUE(mirror->_mirrorGO);
  engine::GameObject* twin = mirror->_mirrorGO.Get();
  // The twin hangs under its stroke, so whatever hides or destroys the stroke takes the twin
  // along.
  EXPECT_EQ(twin->transform().parent(), &StrokeAt(0).transform());
  // The middle is x = 0: the twin's x changes sign and its y stays, so (2, 1) gives (-2, 1) and
  // later (3, 2) gives (-3, 2).
  EXPECT_TRUE(Near(twin->transform().position(), {-2, 1, 0}));
  EXPECT_EQ(twin->GetComponent<engine::TrailRenderer>()->startColor, ColorProvider::GetColor(5));
  engine::Input::InjectMove(0, Screen(3, 2));
  tw.Step();
  EXPECT_TRUE(Near(twin->transform().position(), {-3, 2, 0}));
  engine::Input::InjectUp(0);
  tw.Step();
  mirror->Undo();
  // Tested in the hierarchy because undo hides the stroke, and the twin is then inactive through
  // its parent.
  EXPECT_FALSE(twin->activeInHierarchy());
}

TEST_F(GlowDrawing, MandalaRepeatsEachStrokeWithTheCountItWasBegunWith) {
  auto* mandala = Open<MandalaArtHandler>(t::BuildMandalaArt);
  EXPECT_EQ(MandalaArtHandler::NoOfPoints, 3);  // the first number toggle
  EXPECT_FALSE(PointSelectionToggleHandler::_isFirstTime);
  auto background = [&](int i) {
    return mandala->_pointToggles[i]->GetComponent<PointSelectionToggleHandler>()->_backgroundImg->color();
  };
  EXPECT_EQ(background(0), PointSelectionToggleHandler::kChosenColor);
  EXPECT_EQ(background(1), engine::Color::White());

  engine::Input::InjectDown(0, Screen(0, 2));
  tw.Step();
  ASSERT_EQ(mandala->_allPoints.size(), 3u);
  // Three points stand 120 degrees apart around the centre. From (0, 2) the second lies at (2 sin
  // 120°, 2 cos 120°) = (1.732, -1), and the third is its mirror image.
  EXPECT_TRUE(Near(mandala->_allPoints[1]->transform().position(), {1.7320508f, -1, 0}));
  EXPECT_TRUE(Near(mandala->_allPoints[2]->transform().position(), {-1.7320508f, -1, 0}));
  engine::Input::InjectMove(0, Screen(0, 3));
  tw.Step();
  // The copies follow as the radius grows: at 3 the same angle gives (2.598, -1.5).
  EXPECT_TRUE(Near(mandala->_allPoints[1]->transform().position(), {2.5980762f, -1.5f, 0}));
  engine::Input::InjectUp(0);
  tw.Step();

  mandala->_pointToggles[2]->SetIsOn(true);  // seven
  EXPECT_EQ(MandalaArtHandler::NoOfPoints, 7);
  // Choosing another count returns the earlier toggle's background to white.
  EXPECT_EQ(background(0), engine::Color::White());
  Stroke({{1, 1}, {1, 2}});
  EXPECT_EQ(mandala->_allPoints.size(), 7u);
  // Counts the direct children that have a line, leaving out others such as sparkles. The stroke's
  // own line is not among them, so a count of 3 gives 2 copies and 7 gives 6.
  auto copies = [&](int stroke) {
    int n = 0;
    for (engine::Transform* child : StrokeAt(stroke).transform().children())
      n += child->gameObject().GetComponent<engine::TrailRenderer>() != nullptr;
    return n;
  };
  // The first stroke was drawn with three points and keeps its two copies after the switch to
  // seven.
  EXPECT_EQ(copies(0), 2);  // each keeps its own count
  EXPECT_EQ(copies(1), 6);
}

TEST_F(GlowDrawing, MandalaWithNoCountChosenDrawsAPlainStroke) {
  auto* mandala = Open<MandalaArtHandler>(t::BuildMandalaArt);
  // Set after Open because opening the game chooses the first toggle and so sets the count to 3.
  // The value is static, shared by the whole class.
  MandalaArtHandler::NoOfPoints = 0;
  Stroke({{1, 1}, {2, 1}});
  ASSERT_EQ(StrokeCount(), 1);
  // With a count of zero the list still holds one entry, the stroke under the finger, which
  // follows the touch as usual.
  EXPECT_EQ(mandala->_allPoints.size(), 1u);
  EXPECT_TRUE(Near(StrokeAt(0).transform().position(), {2, 1, 0}));
}

}  // namespace
}  // namespace glowtest
