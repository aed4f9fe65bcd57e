/*
 * Turns text into wordless singing. The text is first cut into syllables, one for each run of
 * vowels, with the nearest consonant before it and a pause and pitch bend taken from spaces and
 * punctuation. Each syllable is then added to the end of the output, so order in the text is order
 * in time. Edges are faded and the level set once, over the whole line.
 */
#include "content/sound/CartoonVoice.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

namespace content::sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Formants {
  double f1, f2, f3;
};

Formants VowelFormants(char v) {
  switch (v) {
    case 'a':
      return {800, 1200, 2500};
    case 'e':
      return {500, 1900, 2500};
    case 'i':
    case 'y':
      return {300, 2300, 3000};
    case 'o':
      return {500, 900, 2400};
    default:
      return {330, 850, 2300};  // u
  }
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

struct Syllable {
  char vowel = 'a';
  double seconds = 0.2;
  char onset = 0;  // the consonant before the vowel, if any
  double pauseAfter = 0;
  double lift = 0.15;  // how far the pitch rises over the syllable (fraction)
};

// A vowel run takes its sound from its first letter and lasts 1.6 times as long: "moo" is one
// syllable of 0.32 s at the default 0.2.
std::vector<Syllable> Syllables(const std::string& text, const CartoonSettings& s) {
  std::vector<Syllable> out;
  char onset = 0;
  for (std::size_t i = 0; i < text.size();) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    if (IsVowel(c)) {
      Syllable syl{c, s.syllableSeconds, onset};
      std::size_t j = i + 1;
      while (j < text.size() && IsVowel(static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])))))
        ++j;
      if (j - i > 1) syl.seconds *= 1.6;
      out.push_back(syl);
      onset = 0;
      i = j;
      continue;
    }
    // The latest consonant wins, so "str" leaves only 'r'. Spaces do not clear it: in "cat is" the
    // 't' opens the second word.
    if (std::isalpha(static_cast<unsigned char>(c))) onset = c;
    if (!out.empty()) {
      // Taking the larger value keeps the space after a comma from cutting its 0.14 s pause to
      // 0.04.
      if (c == ' ') out.back().pauseAfter = std::max(out.back().pauseAfter, 0.04);
      if (c == '!' || c == '?') {
        out.back().pauseAfter = 0.16;
        out.back().lift = 0.35;
      }
      if (c == '.' || c == ',') {
        out.back().pauseAfter = 0.14;
        out.back().lift = -0.15;
      }
    }
    ++i;
  }
  return out;
}

// Gives 1 at the centre and one half at `width` to either side, falling off smoothly beyond.
double Resonance(double f, double centre, double width) {
  double x = (f - centre) / width;
  return 1.0 / (1.0 + x * x);
}

void SingSyllable(Samples& out, const Syllable& syl, double pitchHz, const CartoonSettings& s) {
  Formants fm = VowelFormants(syl.vowel);
  double k = s.formantScale;
  auto n = static_cast<std::size_t>(syl.seconds * kSampleRate);
  double phase = 0;
  Samples voice(n);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    // The bend peaks at t = 0.625 and has partly relaxed by the end. With a lift of 0.15, 260 Hz
    // climbs to 299 and ends near 283; a negative lift dips instead.
    double f0 = pitchHz * (1 + syl.lift * std::sin(std::numbers::pi * t * 0.8));
    double v = 0;
    for (int h = 1; h * f0 < 5000; ++h) {
      double f = h * f0;
      double a = Resonance(f, fm.f1 * k, 90) + 0.6 * Resonance(f, fm.f2 * k, 120) +
                 0.25 * Resonance(f, fm.f3 * k, 180);
      // Phase counts cycles and is added up sample by sample, which keeps the wave unbroken while
      // the pitch moves. Computing it from time and the current pitch would bend the pitch
      // wrongly.
      v += a * std::sin(kTwoPi * h * phase);
    }
    // Fades in over 30 ms and out over 60 ms whatever the syllable's length.
    double env = std::min(1.0, t * syl.seconds / 0.03) * std::min(1.0, (1 - t) * syl.seconds / 0.06);
    voice[i] = static_cast<float>(v * env * 0.3);
    phase += f0 / kSampleRate;
  }
  // A hum before "m", "n" and friends, a hiss before "s", "h", "k" and friends.
  const std::string hummed = "mnwlrbdgvzj", hissed = "sfhkptcxq";
  Samples onset;
  if (syl.onset && hummed.find(syl.onset) != std::string::npos)
    onset = Tone({Wave::Sine, pitchHz, 0, 0.06, {0.01, 0.0, 1.0, 0.01}, 0.25f});
  else if (syl.onset && hissed.find(syl.onset) != std::string::npos) {
    // Seeding with the letter gives a consonant the same hiss each time.
    onset = Noise(0.05, 0.12f, static_cast<std::uint32_t>(syl.onset));
    LowPass(onset, 6000);
  }
  double start = static_cast<double>(out.size()) / kSampleRate;
  MixAt(out, onset, start);
  // The voice enters at 70% of the onset, so a 0.06 s hum overlaps it from 0.042 s on.
  MixAt(out, voice, start + static_cast<double>(onset.size()) / kSampleRate * 0.7);
  out.resize(out.size() + static_cast<std::size_t>(syl.pauseAfter * kSampleRate), 0.0f);
}

}  // namespace

Samples CartoonVoice(const std::string& text, const CartoonSettings& s) {
  Samples out;
  std::vector<Syllable> syllables = Syllables(text, s);
  // Text without a vowel, even empty text, still gets one plain "a".
  if (syllables.empty()) syllables.push_back({'a', s.syllableSeconds});
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    // A sing-song line: alternate syllables step up and down a little.
    double step = (i % 3 == 1) ? 1.12 : (i % 3 == 2 ? 0.94 : 1.0);
    // The pattern repeats every three syllables: from 260 Hz it goes 260, 291.2, 244.4.
    SingSyllable(out, syllables[i], s.pitchHz * step, s);
  }
  FadeEdges(out, 0.005);
  Normalize(out, 0.7f);
  return out;
}

}  // namespace content::sound
