#pragma once
#include <unistd.h>
// Shared by the content tests: a log recorder safe for the bake's worker threads, fresh
// scratch folders beside the build's asset folder, and a PNG header reader.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace contenttest {

class LogRecorder {
 public:
  LogRecorder()
      : _id(engine::Log::Lines().Add([this](engine::LogLevel, const std::string& line) {
          std::lock_guard lock(_mutex);
          _lines.push_back(line);
        })) {}
  ~LogRecorder() { engine::Log::Lines().Remove(_id); }
  bool Has(const std::string& a, const std::string& b = "") const {
    std::lock_guard lock(_mutex);
    for (const auto& l : _lines)
      if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  engine::Event<engine::LogLevel, const std::string&>::Id _id;
};

inline std::filesystem::path FreshScratchDir(const std::string& name) {
  // Per process, as ctest runs test cases side by side.
  auto dir = std::filesystem::path(WENDRIX_ASSET_DIR).parent_path() / "test-scratch" /
             ("content-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Width and height from a PNG's signature and IHDR chunk; nothing if it is not a PNG.
inline std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
    return std::nullopt;
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return std::make_pair(be(16), be(20));
}

}  // namespace contenttest
