/*
 * Keeps the time the next frame is due, moved on by FrameStarted and read by WaitAt.
 */
#include "engine/render/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(int refreshRate) { SetRefreshRate(refreshRate); }

void FramePacer::SetRefreshRate(int refreshRate) {
  _refreshRate = refreshRate > 0 ? refreshRate : kUnknownRefreshRate;
}

double FramePacer::FrameRate(int targetFrameRate) const {
  if (targetFrameRate <= 0) return _refreshRate;
  return std::min<double>(targetFrameRate, _refreshRate);
}

void FramePacer::FrameStarted(double now, int targetFrameRate) {
  double interval = 1.0 / FrameRate(targetFrameRate);
  bool behind = !_started || now >= _next + interval;
  // Stepping from _next keeps small delays from adding up: due at 10.0 with interval 0.1, a start
  // at 10.03 gives 10.1, but one at 10.15 gives 10.25.
  _next = behind ? now + interval : _next + interval;
  _started = true;
}

double FramePacer::WaitAt(double now) const { return _started ? std::max(0.0, _next - now) : 0.0; }

}  // namespace engine
