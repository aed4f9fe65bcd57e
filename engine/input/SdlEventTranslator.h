#pragma once
// Reads SDL's window events into raw input events: the left mouse button becomes finger
// 0, touch-screen fingers get small ids of their own, coordinates become screen pixels
// with the origin at the bottom left, Escape and the Android back key become Escape, and
// losing focus cancels everything held.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/RawInputEvent.h"

union SDL_Event;

namespace engine::input {

class SdlEventTranslator {
 public:
  static constexpr int kMouseFinger = 0;

  // The drawable size in pixels and the window size in SDL's window coordinates (which
  // differ on high-density displays). A window size of zero means "same as pixels".
  void SetScreenSize(int pixelWidth, int pixelHeight, int windowWidth = 0, int windowHeight = 0);
  int pixelWidth() const { return _pixelW; }
  int pixelHeight() const { return _pixelH; }

  // Appends what the event means to `out`; events that mean nothing to input add nothing.
  void Translate(const SDL_Event& event, std::vector<RawInputEvent>& out);

 private:
  Vec2 FromWindow(int x, int y) const;
  Vec2 FromNormalised(float x, float y) const;
  int FingerFor(std::int64_t sdlFinger);
  void TranslateWindowEvent(const SDL_Event& event, std::vector<RawInputEvent>& out);

  int _pixelW = 1080, _pixelH = 1920;
  int _windowW = 1080, _windowH = 1920;
  bool _mouseDown = false;
  // SDL's finger ids are large and arbitrary; games expect small ones that are reused.
  std::map<std::int64_t, int> _fingers;
};

}  // namespace engine::input
