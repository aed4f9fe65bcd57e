#pragma once
// Shared by the text tests: the system's interface font and a log line recorder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/FontLocator.h"

namespace engine::text::testing {

class LogRecorder {
 public:
  LogRecorder()
      : id_(Log::Lines().Add([this](LogLevel level, const std::string& line) {
          lines_.push_back({level, line});
        })) {}
  ~LogRecorder() { Log::Lines().Remove(id_); }

  // True when a line at that level or louder contains every given piece.
  bool Has(LogLevel atLeast, const std::vector<std::string>& pieces) const {
    for (const auto& [level, line] : lines_) {
      if (static_cast<int>(level) < static_cast<int>(atLeast)) continue;
      bool all = true;
      for (const std::string& piece : pieces) all = all && line.find(piece) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
  std::size_t Count() const { return lines_.size(); }

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
  Event<LogLevel, const std::string&>::Id id_;
};

// DejaVu Sans comes with fonts-dejavu-core, which the install script puts on every machine;
// without it these tests must fail, not pass on an empty font.
inline std::shared_ptr<Font> OpenInterfaceFont(int pixelSize = 32) {
  std::string path = FontLocator::Shared().DefaultFont(FontStyle::Regular);
  EXPECT_FALSE(path.empty()) << "DejaVu Sans not found; run scripts/install-deps.sh";
  return Font::Open(path, pixelSize);
}

}  // namespace engine::text::testing
