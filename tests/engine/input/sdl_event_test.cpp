/*
 * Feeds hand-built SDL events to Input and checks the touches, pointer and keys that come out. The
 * helpers fill in one event each; Feed hands it over, and tw.Step() has to run before the getters
 * show its effect. Expected positions come from two conversions: event coordinates are scaled to
 * drawable pixels, and rows are flipped so that 0 is at the bottom.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// SDL_Event is a union, so each helper writes only the member that belongs to its type. A which of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y running down, not as
// pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = data1;
  e.window.data2 = data2;
  return e;
}

struct SdlEventTest : ::testing::Test {
  engine::testing::TestWorld tw;
  // The row flip needs the height, so the size is set before events arrive; a test may set
  // another.
  void SetUp() override { Input::SetScreenSize(1080, 1920); }
  static void Feed(const SDL_Event& e) { Input::HandleSdlEvent(e); }
};

TEST_F(SdlEventTest, TheMouseIsFingerZeroAndThePrimaryPointerWithRowsCountedFromTheBottom) {
  Feed(MouseMotion(300, 100));
  tw.Step();
  EXPECT_EQ(Input::touchCount(), 0);  // hovering is not touching
  // 1920 - 1 - 100 = 1819: the last row is 1919, not 1920.
  EXPECT_EQ(Input::mousePosition(), Vec3(300, 1819, 0));

  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0));
  tw.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 1919));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Feed(MouseMotion(110, 1919));
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(110, 0));
  EXPECT_EQ(Input::mousePosition(), Vec3(110, 0, 0));

  Feed(MouseButton(SDL_MOUSEBUTTONUP, 120, 1919));
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The release carries its own position: x goes from 110 to 120 with no motion event between.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(120, 0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlEventTest, OnlyTheRealLeftButtonCounts) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // a touch SDL echoed as a click
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // a click SDL echoed as a touch
  tw.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlEventTest, FingersBecomePixelsAndSmallIdsThatAreReused) {
  Input::SetMultiTouchEnabled(true);
  Feed(Finger(SDL_FINGERDOWN, 900001, 0.25f, 0.75f));
  Feed(Finger(SDL_FINGERDOWN, 900002, 1.0f, 0.0f));
  tw.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // Fractions scale by the size minus one, so 1.0 lands on the last pixel, 1079; y is flipped
  // first, 1 - 0.75 = 0.25.
  EXPECT_NEAR(Input::GetTouch(0).position.x, 0.25f * 1079, 1e-3);
  EXPECT_NEAR(Input::GetTouch(0).position.y, 0.25f * 1919, 1e-3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, Vec2(1079, 1919));

  Feed(Finger(SDL_FINGERMOTION, 900002, 0.5f, 0.5f));
  Feed(Finger(SDL_FINGERUP, 900001, 0.25f, 0.75f));
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);

  Feed(Finger(SDL_FINGERDOWN, 900003, 0.1f, 0.1f));
  tw.Step(2);
  // Index follows arrival, not id: 900002 keeps id 1 at index 0, and the newcomer sits behind it.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the lifted finger's id is free again
}

TEST_F(SdlEventTest, HighDensityWindowsScaleToDrawablePixelsAndKeepScalingAfterAResize) {
  Input::SetScreenSize(2160, 3840, 1080, 1920);
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  tw.Step();
  // Two pixels per window unit: x is 200 and y is 3839 - 2 * 50 = 3739.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(200, 3739));

  Feed(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 500, 1000));
  Feed(MouseMotion(500, 0));
  tw.Step();
  // The resize event gives window units, so the 2x scale makes the drawable 1000 by 2000 and its
  // top row 1999.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(1000, 1999));
}

TEST_F(SdlEventTest, EscapeAndTheAndroidBackKeyReachTheAppAsBackForOneFrame) {
  for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    Feed(Key(SDL_KEYDOWN, sym));
    tw.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back)) << sym;
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Feed(Key(SDL_KEYDOWN, sym, 1));  // auto-repeat is not a new press
    tw.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Back));
    EXPECT_TRUE(Input::GetKey(KeyCode::Back));
    Feed(Key(SDL_KEYUP, sym));
    tw.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Back));
    EXPECT_FALSE(Input::GetKey(KeyCode::Back));
    // One more frame clears the release edge before the other key is tried.
    tw.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Back));
  }
}

TEST_F(SdlEventTest, KeysMapByName) {
  struct Case {
    SDL_Keycode sym;
    KeyCode key;
  } cases[] = {{SDLK_SPACE, KeyCode::Space},
               {SDLK_RETURN, KeyCode::Return},
               {SDLK_KP_ENTER, KeyCode::Return},
               {SDLK_F11, KeyCode::F11},
               {SDLK_LEFT, KeyCode::LeftArrow},
               {SDLK_UP, KeyCode::UpArrow},
               {SDLK_a, KeyCode::A},
               {SDLK_z, KeyCode::Z}};
  for (auto c : cases) {
    Feed(Key(SDL_KEYDOWN, c.sym));
    tw.Step();
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << KeyCodeName(c.key);
    // Released before the next case, since two keys map to Return and the second needs a fresh
    // press.
    Feed(Key(SDL_KEYUP, c.sym));
    tw.Step();
  }
}

TEST_F(SdlEventTest, LosingFocusCancelsTheMouseAndReleasesKeys) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
  tw.Step();
  Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));  // the lift that follows changes nothing
  tw.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  tw.Step();
  EXPECT_EQ(Input::touchCount(), 0);

  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));  // back in focus, a fresh press
  tw.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST(InputKeys, APressAndReleaseInOneFrameShowBothEdges) {
  engine::testing::TestWorld tw;
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectKey(KeyCode::Space, false);
  // The two edges are spread over two frames: the release waits for the next step, so a quick
  // press is not lost to code that polls once per frame.
  tw.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  tw.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

}  // namespace
