#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

void Screen::SetSize(int width, int height) {
  _width = std::max(0, width);
  _height = std::max(0, height);
}

void Screen::SetDpi(float dpi) { _dpi = std::isfinite(dpi) && dpi > 0 ? dpi : kDefaultDpi; }

void Screen::SetSafeAreaInsets(ScreenInsets insets) {
  insets.left = std::max(0, insets.left);
  insets.right = std::max(0, insets.right);
  insets.top = std::max(0, insets.top);
  insets.bottom = std::max(0, insets.bottom);
  _insets = insets;
}

Rect Screen::SafeArea() const {
  // Insets larger than the screen (a window shrunk under a fixed notch) leave an empty area
  // at the edge that is still visible, rather than a rectangle of negative size.
  int left = std::min(_insets.left, _width);
  int bottom = std::min(_insets.bottom, _height);
  int width = std::max(0, _width - left - _insets.right);
  int height = std::max(0, _height - bottom - _insets.top);
  return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
          static_cast<float>(height)};
}

}  // namespace engine::platform
