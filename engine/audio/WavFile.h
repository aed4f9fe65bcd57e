#pragma once
// Reading and writing RIFF/WAVE sound files. Reading accepts integer PCM of 8, 16, 24 and 32
// bits and 32-bit IEEE float, mono or stereo, in plain or extensible format chunks, and
// skips chunks it does not know. A file that is truncated or garbled gives null and one log
// line saying what was wrong; nothing is read outside the given bytes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// `name` becomes the clip's name and is quoted in the log line on failure.
std::shared_ptr<const AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name);

// The clip is named after the file's stem ("sounds/pop.wav" gives "pop").
std::shared_ptr<const AudioClip> LoadWavFile(const std::string& path);

// 16-bit PCM, the form the content pipeline bakes its synthesised sounds in. Samples outside
// [-1, 1] are clamped.
std::vector<std::uint8_t> EncodeWav16(const AudioClip& clip);

}  // namespace engine::audio
