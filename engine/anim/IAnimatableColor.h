#pragma once
// A component whose colour clips can drive (renderers, images, text). The animator
// reads the current colour, replaces the channels the clip animates and writes it back
// once per frame.
#include "engine/core/Math.h"

namespace engine {

class IAnimatableColor {
 public:
  virtual ~IAnimatableColor() = default;
  virtual Color GetAnimColor() const = 0;
  virtual void SetAnimColor(Color c) = 0;
};

}  // namespace engine
