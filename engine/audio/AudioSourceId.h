#pragma once
// Names a source in the mixer: the main voice that Play drives plus the one-shots started on
// it. Ids are never reused, so a handle kept past DestroySource is simply ignored by the
// mixer instead of steering somebody else's sound.
#include <cstdint>

namespace engine::audio {

struct AudioSourceId {
  std::uint64_t value = 0;  // 0 is "no source"

  explicit operator bool() const { return value != 0; }
  friend bool operator==(AudioSourceId, AudioSourceId) = default;
};

}  // namespace engine::audio
