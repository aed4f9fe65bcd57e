#pragma once
// The screen the game draws on, as the window layer reports it. Pixels, origin bottom
// left. The safe area is the part no notch, rounded corner or system bar covers; on a
// desktop it is the whole screen unless a test or the window layer simulates a notch.
#include "engine/core/Math.h"

namespace engine::platform {

struct ScreenInsets {
  int left = 0, right = 0, top = 0, bottom = 0;  // pixels covered at each edge
};

class Screen {
 public:
  static constexpr float kDefaultDpi = 96.0f;  // what desktops report when they do not know

  int Width() const { return _width; }
  int Height() const { return _height; }
  void SetSize(int width, int height);

  float Dpi() const { return _dpi; }
  // Zero, negative or not-a-number means unknown, which reads back as kDefaultDpi.
  void SetDpi(float dpi);

  // The full screen less the insets, never negative in size.
  Rect SafeArea() const;
  const ScreenInsets& SafeAreaInsets() const { return _insets; }
  void SetSafeAreaInsets(ScreenInsets insets);
  // A phone's notch: the top rows of pixels are covered.
  void SimulateNotch(int topInsetPixels) { SetSafeAreaInsets({0, 0, topInsetPixels, 0}); }

  // "Never sleep": the desktop loop keeps the screen saver off while this is set.
  bool neverSleep() const { return _neverSleep; }
  void SetNeverSleep(bool on) { _neverSleep = on; }

 private:
  bool _neverSleep = false;
  int _width = 1080;
  int _height = 1920;
  float _dpi = kDefaultDpi;
  ScreenInsets _insets;
};

}  // namespace engine::platform
