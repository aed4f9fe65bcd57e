#pragma once
// Counts of what a device was asked to do. Both devices count the same way (the counting
// happens in Device itself), so a logic test on the null device sees what the GPU would.

namespace engine::gpu {

struct DeviceStats {
  int drawCalls = 0;       // draws that reached the backend (a sprite batch counts once)
  int skippedDraws = 0;    // draws refused: unknown shader, nothing to draw
  int invisibleDraws = 0;  // draws left out because they could not change a pixel (zero alpha)
  int vertices = 0;
  int indices = 0;
  int clears = 0;
  int blits = 0;
  int readBacks = 0;
  int frames = 0;           // Present calls
  double shadedPixels = 0;  // pixels covered by draws, counted while Device::SetMeasureFill is on
};

}  // namespace engine::gpu
