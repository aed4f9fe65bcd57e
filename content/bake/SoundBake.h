#pragma once
// Turns synthesised samples into a 16-bit WAV file.
#include <string>
#include <vector>

namespace content::bake {

bool WriteMonoWav(const std::string& name, std::vector<float> samples, int sampleRate,
                  const std::string& file, std::string& error);

}  // namespace content::bake
