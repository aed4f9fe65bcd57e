/*
 * Translates SDL events into the engine's raw input events, in screen pixels with the origin at
 * the bottom left. It remembers the mouse button and which small id each SDL finger holds, so
 * repeated clicks and lifts with no matching press are dropped. Losing the focus or going to the
 * background clears that memory and queues one FocusLost. SetScreenSize supplies the scales the
 * position conversions depend on.
 */
#include "engine/input/SdlEventTranslator.h"

#include <SDL.h>

#include <set>

namespace engine::input {
namespace {

KeyCode KeyFromSdl(SDL_Keycode sym) {
  // Letters map by offset, which works because they are consecutive in both enums: SDLK_c is two
  // past SDLK_a and becomes KeyCode::C.
  if (sym >= SDLK_a && sym <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_F11:
      return KeyCode::F11;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    default:
      return KeyCode::None;
  }
}

}  // namespace

void SdlEventTranslator::SetScreenSize(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  // A size without pixels is ignored and the last good one stays, which also keeps FromWindow's
  // divisors above zero.
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  _pixelW = pixelWidth;
  _pixelH = pixelHeight;
  // Without a window size, window units count as pixels and the scale is 1.
  _windowW = windowWidth > 0 ? windowWidth : pixelWidth;
  _windowH = windowHeight > 0 ? windowHeight : pixelHeight;
}

// Window coordinates count rows from the top; the screen counts them from the bottom.
Vec2 SdlEventTranslator::FromWindow(int x, int y) const {
  float sx = static_cast<float>(_pixelW) / static_cast<float>(_windowW);
  float sy = static_cast<float>(_pixelH) / static_cast<float>(_windowH);
  // With 1080x1920 pixels in a 540x960 window both scales are 2: window point (100, 0) becomes
  // (200, 1919), the top row.
  return {static_cast<float>(x) * sx, static_cast<float>(_pixelH - 1) - static_cast<float>(y) * sy};
}

Vec2 SdlEventTranslator::FromNormalised(float x, float y) const {
  // SDL gives finger positions as 0..1 from the top left, so y is flipped; scaling by size - 1
  // puts 1.0 on the last pixel rather than one past it.
  return {x * static_cast<float>(_pixelW - 1), (1.0f - y) * static_cast<float>(_pixelH - 1)};
}

// A finger already known keeps its id; a new one takes the lowest free id. With ids 0 and 1 down,
// lifting the first frees 0 for the next finger.
int SdlEventTranslator::FingerFor(std::int64_t sdlFinger) {
  auto it = _fingers.find(sdlFinger);
  if (it != _fingers.end()) return it->second;
  std::set<int> used;
  // The mouse's id is taken only while its button is held, so a finger landing then cannot share
  // it.
  if (_mouseDown) used.insert(kMouseFinger);
  for (auto& [sdl, id] : _fingers) used.insert(id);
  int id = 0;
  while (used.count(id)) ++id;
  _fingers[sdlFinger] = id;
  return id;
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<RawInputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports touches as mouse clicks; those arrive as fingers already.
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      Vec2 at = FromWindow(b.x, b.y);
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Drops a second press or release in a row, and also the release that follows a focus loss,
      // which has already cleared the flag.
      if (down == _mouseDown) return;
      _mouseDown = down;
      out.push_back(down ? RawInputEvent::Down(kMouseFinger, at) : RawInputEvent::UpAt(kMouseFinger, at));
      return;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) return;
      Vec2 at = FromWindow(m.x, m.y);
      // A held button makes the motion a drag of the mouse's finger; otherwise only the pointer
      // moves.
      out.push_back(_mouseDown ? RawInputEvent::Move(kMouseFinger, at) : RawInputEvent::Hover(at));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // And the mouse as touches, when that hint is on; the mouse arrives as the mouse.
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;
      Vec2 at = FromNormalised(f.x, f.y);
      if (event.type == SDL_FINGERDOWN) {
        out.push_back(RawInputEvent::Down(FingerFor(f.fingerId), at));
        return;
      }
      // Looked up rather than passed to FingerFor, which would hand an id to a finger that never
      // went down here.
      auto it = _fingers.find(f.fingerId);
      if (it == _fingers.end()) return;  // went down before we were listening
      if (event.type == SDL_FINGERMOTION) {
        out.push_back(RawInputEvent::Move(it->second, at));
      } else {
        out.push_back(RawInputEvent::UpAt(it->second, at));
        // Erased only after the id has been read for the event; from here on the id is free again.
        _fingers.erase(it);
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped here, so holding a key queues one press.
      if (event.key.repeat) return;
      KeyCode key = KeyFromSdl(event.key.keysym.sym);
      if (key != KeyCode::None) out.push_back(RawInputEvent::KeyChange(key, event.type == SDL_KEYDOWN));
      return;
    }
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event, out);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      // The state is cleared along with the event, so a lift that still arrives later finds no
      // finger or button and is ignored.
      _mouseDown = false;
      _fingers.clear();
      out.push_back(RawInputEvent::FocusLost());
      return;
    default:
      return;
  }
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_Event& event, std::vector<RawInputEvent>& out) {
  const SDL_WindowEvent& w = event.window;
  if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // Whatever was held is gone; its lift may never reach us.
    _mouseDown = false;
    _fingers.clear();
    out.push_back(RawInputEvent::FocusLost());
  } else if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED && w.data1 > 0 && w.data2 > 0) {
    // The pixel density of the display stays; the window grows or shrinks around it.
    float sx = static_cast<float>(_pixelW) / static_cast<float>(_windowW);
    float sy = static_cast<float>(_pixelH) / static_cast<float>(_windowH);
    // Adding 0.5 rounds to the nearest pixel. At a scale of 2, a window widened from 540 to 600
    // units becomes 1200 pixels wide.
    SetScreenSize(static_cast<int>(static_cast<float>(w.data1) * sx + 0.5f),
                  static_cast<int>(static_cast<float>(w.data2) * sy + 0.5f), w.data1, w.data2);
  }
}

}  // namespace engine::input
