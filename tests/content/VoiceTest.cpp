// Spoken lines: espeak-ng as a child process, and the cartoon voice when it is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "ContentTestSupport.h"
#include "content/sound/SpokenLine.h"

namespace contenttest {
namespace {

using content::sound::kSampleRate;

// Points PATH at an empty folder for the lifetime of the object.
class PathWithoutPrograms {
 public:
  PathWithoutPrograms() {
    const char* old = std::getenv("PATH");
    _old = old ? old : "";
    _empty = FreshScratchDir("empty-path-" + std::to_string(getpid()));
    setenv("PATH", _empty.c_str(), 1);
  }
  ~PathWithoutPrograms() {
    setenv("PATH", _old.c_str(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(_empty, ignored);
  }

 private:
  std::string _old;
  std::filesystem::path _empty;
};

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

TEST(SpokenLine, EspeakSpeaksAtTheBakeRate) {
  content::sound::SpokenLine line{"Moo! Hello!"};
  std::string error;
  auto spoken = content::sound::SpeakWithEspeak(line.text, line.espeak, error);
  ASSERT_TRUE(spoken.has_value()) << error;
  // Two short words: well under three seconds, and more than a blip at 44.1 kHz (espeak
  // itself speaks at 22.05 kHz, so a missing resample would halve this).
  EXPECT_GT(spoken->size(), static_cast<std::size_t>(kSampleRate * 0.6));
  EXPECT_LT(spoken->size(), static_cast<std::size_t>(kSampleRate * 3));
  EXPECT_GT(Peak(*spoken), 0.1f);
}

TEST(SpokenLine, FallsBackToTheCartoonVoiceWhenEspeakIsMissing) {
  content::sound::SpokenLine line{"Woof woof! Hello!"};
  LogRecorder log;
  std::vector<float> voice;
  {
    PathWithoutPrograms noEspeak;
    voice = content::sound::Speak(line);
  }
  EXPECT_TRUE(log.Has("Woof woof! Hello!", "cartoon voice"));
  EXPECT_TRUE(log.Has("espeak-ng"));
  EXPECT_GT(voice.size(), static_cast<std::size_t>(kSampleRate * 0.5));
  EXPECT_GT(Peak(voice), 0.3f);
}

TEST(SpokenLine, ABrokenEspeakProgramAlsoFallsBack) {
  content::sound::SpokenLine line{"Meow!"};
  line.espeak.program = "false";  // runs, says nothing, exits 1
  LogRecorder log;
  auto voice = content::sound::Speak(line);
  EXPECT_TRUE(log.Has("exited with code 1", "cartoon voice"));
  EXPECT_FALSE(voice.empty());
}

}  // namespace
}  // namespace contenttest
