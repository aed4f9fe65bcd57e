// The salon's real template on the baked assets, played through its operations and
// through taps on the nails, the way the game screen runs it (on a device that draws nothing).
#include <gtest/gtest.h>

#include "tests/kit/BakedContent.h"

#include <cmath>
#include <filesystem>

#include "app/games/nails/Coloring.h"
#include "app/games/nails/Coloring_Mesh.h"
#include "app/games/nails/DetectClick.h"
#include "app/games/nails/Drag_Sticker_Stencil.h"
#include "app/games/nails/GamePlayHandler.h"
#include "app/games/nails/SFXsound.h"
#include "app/plugin/audio/SoundManager.h"
#include "content/games/nails/templates/NailSalonTemplate.h"
#include "content/templates/GameTemplates.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullDevice.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "tests/kit/GameTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets up the camera, event system and sound manager but leaves Open to each test, so that a test
// can store a preference before the salon exists.
class NailSalon : public ::testing::Test {
 protected:
  gametest::DataFolder data{"nails"};
  engine::testing::TestWorld tw;
  Camera* camera = nullptr;
  GamePlayHandler* game = nullptr;

  void SetUp() override {
    data.Open();
    gametest::UseBakedContent(tw, false);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<Camera>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    gametest::MakeSoundManager();
  }
  void TearDown() override {
    // The instance is reached through a static that outlives a single test, so its object is
    // destroyed while this test's world is still there.
    if (SFXsound::instance) engine::DestroyImmediate(&SFXsound::instance->gameObject());
    data.Close();
  }
  // Runs three frames after building, so the salon has started before a test taps or calls it.
  void Open() {
    GameObject* root = tw.world().Instantiate(content::templates::nails::BuildNailSalon, nullptr);
    game = root->GetComponent<GamePlayHandler>();
    tw.Step(3);
  }
  Transform& Nail(int i) const {
    return game->m_FingersList[static_cast<std::size_t>(i)].fingerObject->transform();
  }
  Coloring_Mesh& Canvas(int i) const { return *Nail(i).gameObject().GetComponent<Coloring_Mesh>(); }
  Vec2 ScreenOf(Vec3 world) const {
    Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // The middle of nail i on screen (its mesh runs from the cuticle up to 1.05 nail units).
  Vec2 NailOnScreen(int i) const { return ScreenOf(Nail(i).TransformPoint({0, 0.35f, 0})); }
  // Press and release fall in separate frames, so the game sees each of them.
  void Tap(Vec2 at) {
    Input::InjectDown(0, at);
    tw.Step();
    Input::InjectUp(0);
    tw.Step();
  }
  // Works from the hand view only, since a zoomed salon ignores taps on other nails.
  void Zoom(int i) {
    Tap(NailOnScreen(i));
    tw.StepSeconds(2.0f);  // the glide, the tool bar, then the tool panel's rise
  }
  // Waits for the glide back to finish, so a following Zoom aims at nails that have stopped moving
  // on screen.
  void BackToHand() {
    game->ShowHand();
    tw.StepSeconds(1.2f);
  }
  // Moves in ten equal steps, one a frame, so the game gets a continuous stroke: step 5 is the
  // midpoint and step 10 lands exactly on the end point.
  void Drag(Vec2 from, Vec2 to) {
    Input::InjectDown(0, from);
    tw.Step();
    for (int f = 1; f <= 10; ++f) {
      Input::InjectMove(0, Vec2::Lerp(from, to, f / 10.0f));
      tw.Step();
    }
    Input::InjectUp(0);
    tw.StepSeconds(0.2f);
  }
};

TEST_F(NailSalon, ATappedNailFillsTheViewAndOnlyThatNailAnswersThen) {
  Open();
  EXPECT_TRUE(GamePlayHandler::Showing_Hand);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.68f);
  Zoom(2);
  const Finger& middle = game->m_FingersList[2];
  EXPECT_FALSE(GamePlayHandler::Showing_Hand);
  EXPECT_EQ(Coloring::Active_Instance.Get(), &Canvas(2));
  EXPECT_NEAR(camera->orthographicSize, middle.cameraZoom, 1e-3);
  EXPECT_NEAR(camera->transform().position().y, middle.cameraPosition.y, 1e-3);
  EXPECT_TRUE(game->m_Tool_Selection->activeSelf());
  EXPECT_TRUE(game->m_Color->activeSelf());
  EXPECT_TRUE(game->m_Show_Hand_button->activeSelf());
  EXPECT_TRUE(game->eraser_obj->activeSelf());
  EXPECT_FALSE(game->m_mainpanel_Selection->activeSelf());
  // The index nail lies somewhere off the zoomed view; a tap there (or anywhere) changes nothing.
  Tap(NailOnScreen(1));
  // Long enough for a wrongly started glide to have moved the camera by the time it is checked.
  tw.StepSeconds(1.6f);
  EXPECT_EQ(DetectClick::nail_Index, 2);
  EXPECT_EQ(Coloring::Active_Instance.Get(), &Canvas(2));
  EXPECT_NEAR(camera->orthographicSize, middle.cameraZoom, 1e-3);
}

// A quick finger: back to the hand while the colour panel is still rising.
TEST_F(NailSalon, LeavingBeforeTheToolsLandLeavesNoToolShowing) {
  Open();
  Tap(NailOnScreen(3));
  // Shorter than the 2 seconds Zoom waits, so the nail is already in view but the tools have not
  // settled.
  tw.StepSeconds(1.45f);
  ASSERT_FALSE(GamePlayHandler::Showing_Hand);
  BackToHand();
  // The extra second gives a rise that was not cancelled time to bring its panel back.
  tw.StepSeconds(1.0f);
  for (const auto& panel :
       {game->m_Color, game->m_Gradient, game->m_Pattern, game->m_Glitter, game->m_Stickers})
    EXPECT_FALSE(panel->activeSelf()) << panel->name();
  EXPECT_FALSE(game->m_Tool_Selection->activeSelf());
  EXPECT_TRUE(game->m_mainpanel_Selection->activeSelf());
}

TEST_F(NailSalon, PaintAndToolsStayOnTheNailLastVisitedAndResetOnAnother) {
  Open();
  Zoom(2);
  // The starting brush and colour, which nail 0 must show again further down.
  ASSERT_EQ(game->m_Coloring->m_BrushSize, 12);
  const Rgba8 start = game->m_Coloring->m_Paint_Color;
  EXPECT_EQ(start.r, 0x82);
  game->SelectColor("#4DA3FF");
  game->m_Coloring->ChangeBrushSize(24);
  game->ActivateTool_2(game->m_Glitter.Get());
  Drag(NailOnScreen(2) - Vec2{80, 80}, NailOnScreen(2) + Vec2{80, 80});
  // Copies the pixels, so later comparisons are against this moment and not the live canvas.
  const std::vector<std::uint8_t> painted = Canvas(2).m_pixels;
  // Without proof that the stroke left paint, the later equality checks would also pass on a blank
  // nail.
  ASSERT_NE(painted, Canvas(2).m_clearPixels);

  BackToHand();
  // Returning to the same nail keeps its paint, the brush of 24, the chosen colour, whose blue is
  // FF, and the glitter tool.
  Zoom(2);
  EXPECT_EQ(Canvas(2).m_pixels, painted);
  EXPECT_EQ(game->m_Coloring->m_BrushSize, 24);
  EXPECT_EQ(game->m_Coloring->m_Paint_Color.b, 0xFF);
  EXPECT_EQ(game->m_Previous_Tool.Get(), game->m_Glitter.Get());

  BackToHand();
  // A different nail starts over with brush 12, the first colour and the colour panel, whatever
  // the last nail was using.
  Zoom(0);
  EXPECT_EQ(game->m_Coloring->m_BrushSize, 12);
  EXPECT_EQ(game->m_Coloring->m_Paint_Color.r, 0x82);
  EXPECT_EQ(game->m_Previous_Tool.Get(), game->m_Color.Get());
  EXPECT_TRUE(game->m_Color->activeSelf());
  EXPECT_FALSE(game->m_Glitter->activeSelf());
  EXPECT_EQ(Canvas(2).m_pixels, painted);  // the other nail keeps its paint
}

TEST_F(NailSalon, ListsAndBrushButtonsShowWhichItemIsChosen) {
  Open();
  Zoom(2);
  game->SelectColor_2(3);
  // A colour item shows its state through its children: the first is always on, the second only
  // while unchosen, the third and fourth only while chosen. Its own image stays off, unlike the
  // stickers, where that image is the highlight.
  for (std::size_t i = 0; i < game->m_Color_Content.size(); ++i) {
    Transform& item = game->m_Color_Content[i]->transform();
    const bool chosen = i == 3;
    EXPECT_FALSE(item.gameObject().GetComponent<Image>()->enabled());
    EXPECT_TRUE(item.GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(item.GetChild(1)->gameObject().activeSelf(), !chosen) << i;
    EXPECT_EQ(item.GetChild(2)->gameObject().activeSelf(), chosen) << i;
    EXPECT_EQ(item.GetChild(3)->gameObject().activeSelf(), chosen) << i;
  }
  game->AddStickers(2);
  for (std::size_t i = 0; i < game->m_Stickers_Content.size(); ++i)
    EXPECT_EQ(game->m_Stickers_Content[i]->GetComponent<Image>()->enabled(), i == 2) << i;
  // Begins with 18 because 12 is already set, and ends on 12 so that the small button is lit for
  // the check after the loop.
  for (int size : {18, 24, 12}) {
    game->m_Coloring->ChangeBrushSize(size);
    EXPECT_EQ(game->brush_small_obj->GetComponent<Image>()->enabled(), size == 12);
    EXPECT_EQ(game->brush_medium_obj->GetComponent<Image>()->enabled(), size == 18);
    EXPECT_EQ(game->brush_big_obj->GetComponent<Image>()->enabled(), size == 24);
  }
  game->m_Coloring->ChangeBrushSize(30);  // no button of its own: the highlight stays
  EXPECT_TRUE(game->brush_small_obj->GetComponent<Image>()->enabled());
  // 3600 is 4 * 30 * 30: the derived value follows the new size even though no button does.
  EXPECT_EQ(game->m_Coloring->m_BrushSize_X_4, 3600);
}

TEST_F(NailSalon, ShapesBackdropsAndSkinTonesGoRound) {
  Open();
  auto* filter = Nail(3).gameObject().GetComponent<MeshFilter>();
  // The index starts at 0, so five calls give 1, 2, 3, 4 and then 0 again.
  for (int step = 1; step <= 5; ++step) {
    game->UpdateMesh_2();
    EXPECT_EQ(GamePlayHandler::Mesh_Index, step % 5);
    EXPECT_EQ(filter->mesh, game->m_Mesh_Data.m_Nail_Meshes[static_cast<std::size_t>(step % 5)]);
  }
  // Backdrops count from 1, so five calls give 2, 3, 4, 5 and then 1 again; the sprite's name must
  // carry the same number.
  for (int step = 1; step <= 5; ++step) {
    game->BGChange();
    EXPECT_EQ(game->bgno, step % 5 + 1);
    ASSERT_NE(game->backgroundimage->sprite(), nullptr);
    EXPECT_EQ(game->backgroundimage->sprite()->name, "NailSalon bg " + std::to_string(step % 5 + 1));
  }
  game->Change_Hand_Color_2();
  // The tone fades in, so the colour is read only once the fade is over.
  tw.StepSeconds(0.6f);
  const Color hand = game->m_Hand_Sprite->color();
  EXPECT_NEAR(hand.r, 0xD7 / 255.0f, 0.01f);
  EXPECT_NEAR(hand.b, 0xBB / 255.0f, 0.01f);
  EXPECT_EQ(game->handindex, 1);
  // Text that cannot be read as a colour must leave the hand's tone as it was.
  game->Change_Hand_Color("not a colour");
  tw.StepSeconds(0.6f);
  EXPECT_NEAR(game->m_Hand_Sprite->color().r, hand.r, 1e-4);
}

TEST_F(NailSalon, StickersStackTowardsTheCameraAndADragBringsOneToTheFront) {
  Open();
  Zoom(2);
  game->AddStickers(0);
  GameObject* first = game->m_current_Sticker_Stencil.Get();
  game->AddStickers(1);
  GameObject* second = game->m_current_Sticker_Stencil.Get();
  // Each new sticker sits 0.0001 lower in z, which is nearer the camera, so it covers the earlier
  // ones.
  EXPECT_FLOAT_EQ(first->transform().localPosition().z, -2.0001f);
  EXPECT_FLOAT_EQ(second->transform().localPosition().z, -2.0002f);
  EXPECT_EQ(first->transform().parent(), &Nail(2));
  EXPECT_TRUE(game->m_Scale_Slider->gameObject().activeSelf());

  // The drag handlers are called directly with a hand-made event, so the result does not depend on
  // which sticker the event system would pick.
  PointerEventData drag;
  drag.position = NailOnScreen(2);
  auto* handle = first->GetComponent<Drag_Sticker_Stencil>();
  handle->OnBeginDrag(drag);
  // Picking up the older sticker puts it in front of the newer one and makes it the current one,
  // and painting is off so the same finger leaves no colour.
  EXPECT_LT(first->transform().localPosition().z, second->transform().localPosition().z);
  EXPECT_EQ(game->m_current_Sticker_Stencil.Get(), first);
  EXPECT_FALSE(GamePlayHandler::isColoring);
  drag.position = NailOnScreen(2) + Vec2{20, 30};
  handle->OnDrag(drag);
  handle->OnEndDrag(drag);
  tw.Step();
  EXPECT_EQ(game->StickerList.size(), 2u);

  // Dropped beside the nail: thrown away.
  handle = second->GetComponent<Drag_Sticker_Stencil>();
  drag.position = NailOnScreen(2);
  handle->OnBeginDrag(drag);
  drag.position = {20, 20};
  handle->OnDrag(drag);
  handle->OnEndDrag(drag);
  tw.Step();
  EXPECT_EQ(game->StickerList.size(), 1u);
  // Picking a sticker up makes it the current one, so throwing it away leaves the scale slider
  // with nothing to act on.
  EXPECT_FALSE(game->m_Scale_Slider->gameObject().activeSelf());
}

TEST_F(NailSalon, ASecondPatternReplacesTheFirst) {
  Open();
  Zoom(1);
  game->SelectPattern(0);
  game->SelectPattern(2);
  // Gives the replaced overlay a frame to leave the nail before its children are counted.
  tw.Step();
  int overlays = 0;
  // Counts by tag, each match adding 1, so other things attached to the nail do not matter.
  for (Transform* child : Nail(1).children()) overlays += child->gameObject().CompareTag("Pattern");
  EXPECT_EQ(overlays, 1);
  EXPECT_EQ(game->PatternsList[1].Get(), game->m_current_Pattern.Get());
  EXPECT_FLOAT_EQ(game->m_current_Pattern->transform().localScale().x, 0.65f);
  EXPECT_TRUE(game->m_Pattern_Scale_Slider->gameObject().activeSelf());
  // The value is the new scale itself, not a factor: the result is 0.9, not 0.65 * 0.9 = 0.585.
  game->ScalePattern(0.9f);
  EXPECT_FLOAT_EQ(game->m_current_Pattern->transform().localScale().x, 0.9f);
}

TEST_F(NailSalon, ThePhotoOpensOnlyOnceEveryNailWasVisited) {
  Open();
  // Visits nails 0 to 3 and leaves out nail 4, the last one needed.
  for (int i = 0; i < 4; ++i) {
    Zoom(i);
    BackToHand();
  }
  EXPECT_FALSE(game->m_Next_button->activeSelf());
  // Called directly although its button is hidden, so the operation itself must refuse. The wait
  // outlasts both the camera click and the fanfare.
  game->ShowVictoryScreen();
  tw.StepSeconds(1.5f);
  EXPECT_FALSE(game->victoryscreen[0]->activeSelf());
  EXPECT_FALSE(tw.log().Contains("camera click"));

  Zoom(4);
  BackToHand();
  EXPECT_TRUE(game->m_Next_button->activeSelf());
  const double at = tw.time();
  game->ShowVictoryScreen();
  EXPECT_TRUE(game->victoryscreen[0]->activeSelf());
  EXPECT_FALSE(game->m_Next_button->activeSelf());
  tw.StepSeconds(1.5f);
  // -1 stands for a clip that never played and makes the timing checks fail. The click is due
  // about 0.2 seconds after the call and the fanfare 1 second later, both within the 1.5 seconds
  // waited.
  double click = -1, fanfare = -1;
  for (const auto& line : tw.log().lines()) {
    if (line.text == "clip camera click") click = line.time;
    if (line.text == "clip final victory sound") fanfare = line.time;
  }
  EXPECT_NEAR(click - at, 0.2, 0.05);
  EXPECT_NEAR(fanfare - click, 1.0, 0.05);
  // Nail taps no longer count.
  Tap(NailOnScreen(2));
  tw.StepSeconds(1.5f);
  EXPECT_TRUE(GamePlayHandler::Showing_Hand);
}

TEST_F(NailSalon, EffectsPlayUnlessTheStoredPreferenceSaysOtherwise) {
  struct Case {
    const char* stored;  // null: never stored
    bool plays;
  };
  for (Case c : {Case{nullptr, true}, Case{"On", true}, Case{"Off", false}}) {
    // Stored before the salon is built, so the preference is in place from its first frame.
    if (c.stored) PlayerPrefs::SetString(SFXsound::kPrefKey, c.stored);
    Open();
    // Drops whatever was logged while opening, so only the clip from the next call counts.
    tw.log().Clear();
    game->SoundOnNailChange();
    EXPECT_EQ(tw.log().Contains("clip skin tone, nails and bg change click sound"), c.plays)
        << (c.stored ? c.stored : "never stored");
    // Each case needs a new salon and no leftover preference, or an earlier choice would carry
    // over to the next one.
    engine::DestroyImmediate(&game->gameObject());
    PlayerPrefs::DeleteAll();
  }
}

}  // namespace
