#pragma once
// Paces a window's loop. A frame starts no sooner than one display refresh after the one
// before, however high the app's target frame rate: frames the display never shows only
// burn CPU, and on a software rasteriser every one of them is drawn by the CPU. The caller
// passes the time (seconds, any origin), so the window's clock and a test's clock look
// the same to it.
namespace engine {

class FramePacer {
 public:
  static constexpr int kUnknownRefreshRate = 60;  // what SDL's "0 Hz" display modes get

  explicit FramePacer(int refreshRate = kUnknownRefreshRate);

  int refreshRate() const { return _refreshRate; }
  void SetRefreshRate(int refreshRate);
  // Frames per second the loop runs at: the target (0 or less: as fast as it can) capped
  // at the refresh rate.
  double FrameRate(int targetFrameRate) const;
  // A frame starts at `now`; the next may start one frame interval later. A loop that fell
  // behind starts again from `now` instead of bursting to catch up.
  void FrameStarted(double now, int targetFrameRate);
  // Seconds to wait at `now` before the next frame is due (0 when it is).
  double WaitAt(double now) const;

 private:
  int _refreshRate;
  double _next = 0;
  bool _started = false;
};

}  // namespace engine
