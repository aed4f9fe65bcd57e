/*
 * Builds the video tests' sample films and gives them the means to inspect results. A clip is made
 * by pushing generated pictures and matching slices of a sine tone through the writer in turn, and
 * the first refusal ends it with false. Decoded pictures can then be sampled by pixel, and log
 * lines are collected for as long as a catcher lives.
 */
#include <unistd.h>

#include "TestClip.h"

#include <cmath>
#include <numbers>

#include "content/video/VideoWriter.h"

namespace videotest {
namespace {

// Rows run from the top, four bytes a pixel, fully opaque. The band takes height / 4 rows in whole
// numbers: 24 of 96.
std::vector<std::uint8_t> Picture(const ClipShape& shape, Rgb body) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(shape.width) * shape.height * 4);
  for (int y = 0; y < shape.height; ++y) {
    Rgb c = y < shape.height / 4 ? Rgb{255, 255, 255} : body;
    for (int x = 0; x < shape.width; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * shape.width + x) * 4];
      p[0] = static_cast<std::uint8_t>(c.r);
      p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.b);
      p[3] = 255;
    }
  }
  return rgba;
}

// Time is counted from the start of the clip through first, so the wave runs on smoothly from one
// slice to the next; restarting at 0 would break the tone at the joins.
std::vector<float> Tone(const ClipShape& shape, int first, int count, int rate) {
  std::vector<float> stereo(static_cast<std::size_t>(count) * 2);
  for (int i = 0; i < count; ++i) {
    double t = static_cast<double>(first + i) / rate;
    auto v = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * shape.toneHz * t));
    stereo[static_cast<std::size_t>(i) * 2] = v;
    stereo[static_cast<std::size_t>(i) * 2 + 1] = v;
  }
  return stereo;
}

}  // namespace

std::filesystem::path ScratchDir() {
  // One folder per test process: ctest runs tests in parallel processes that would
  // otherwise write the same clip at once.
  auto dir = std::filesystem::path(WENDRIX_ASSET_DIR).parent_path() / "test-scratch" /
             ("video-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

bool WriteTestClip(const std::string& path, const ClipShape& shape) {
  content::video::VideoWriterSettings settings;
  settings.width = shape.width;
  settings.height = shape.height;
  settings.frameRate = shape.frameRate;
  settings.withAudio = shape.withAudio;
  settings.audioSampleRate = shape.audioSampleRate;
  content::video::VideoWriter writer;
  if (!writer.Open(path, settings)) return false;
  auto red = Picture(shape, {230, 30, 30});
  auto blue = Picture(shape, {30, 30, 230});
  int rate = settings.audioSampleRate;
  // Samples per channel for one picture: 48000 / 25 = 1920, or 44100 / 25 = 1764.
  int perFrame = rate / shape.frameRate;
  for (int i = 0; i < shape.frames; ++i) {
    // With 25 frames the half is 12, so pictures 0 to 11 are red and blue starts at 12 / 25 = 0.48
    // seconds.
    if (!writer.WriteFrame(i < shape.frames / 2 ? red : blue)) return false;
    if (shape.withAudio && !writer.WriteAudio(Tone(shape, i * perFrame, perFrame, rate))) return false;
  }
  return writer.Finish();
}

Rgb PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2]};
}

LogCatcher::LogCatcher()
    : _id(engine::Log::Lines().Add(
          [this](engine::LogLevel level, const std::string& text) { _lines.emplace_back(level, text); })) {}

// The listener holds a pointer to this object, so it must be gone before the object is.
LogCatcher::~LogCatcher() { engine::Log::Lines().Remove(_id); }

bool LogCatcher::Has(engine::LogLevel level, const std::string& part) const {
  for (const auto& [l, text] : _lines)
    if (l == level && text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace videotest
