#pragma once
// Hands finished web requests back to their callers at the start of every frame, on the
// main thread.
#include "engine/core/System.h"

namespace engine::platform {

class PlatformSystem : public System {
 public:
  void PollInput() override;
};

}  // namespace engine::platform
