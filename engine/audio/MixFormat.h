#pragma once
// The one format the mixer produces and the device is opened with.
namespace engine::audio {

inline constexpr int kOutputRate = 48000;
inline constexpr int kOutputChannels = 2;

}  // namespace engine::audio
