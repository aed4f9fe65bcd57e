#pragma once
// The building blocks of every baked sound: oscillators with ADSR envelopes, struck
// bells, seeded noise, mixing and a few gentle filters. Sounds are mono float samples.
#include <cstdint>
#include <vector>

namespace content::sound {

using Samples = std::vector<float>;

// Every baked sound is made at this rate (frames per second).
inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw };

// Attack and decay at the start, release at the end of the tone's length, in seconds;
// sustain is the level held in between (0..1).
struct Adsr {
  double attack = 0.01;
  double decay = 0.08;
  double sustain = 0.7;
  double release = 0.08;
};

struct ToneSpec {
  Wave wave = Wave::Sine;
  double frequency = 440;   // Hz at the start
  double endFrequency = 0;  // Hz at the end (an exponential glide); 0 keeps `frequency`
  double seconds = 0.3;
  Adsr envelope;
  float volume = 0.5f;
  double vibratoHz = 0;     // wobble rate
  double vibratoCents = 0;  // wobble depth
};

// One cycle's value at `phase` (cycles, any real number), in [-1, 1].
float WaveAt(Wave wave, double phase);
// The envelope's level at time t of a tone `length` seconds long.
double EnvelopeAt(const Adsr& env, double t, double length);
double MidiToHz(double note);

Samples Tone(const ToneSpec& tone, int rate = kSampleRate);
// A soft struck bell or music box: a few inharmonic partials, each fading on its own.
Samples Bell(double frequency, double seconds, float volume, int rate = kSampleRate);
// White noise from a seeded source, so the same seed always sounds the same.
Samples Noise(double seconds, float volume, std::uint32_t seed, int rate = kSampleRate);
Samples Silence(double seconds, int rate = kSampleRate);

// Adds `sound` into `into` starting at `atSeconds`, growing `into` when needed.
void MixAt(Samples& into, const Samples& sound, double atSeconds, float gain = 1.0f, int rate = kSampleRate);
// The same for a loop: whatever runs past the end comes back in at the start, so the
// loop joins without a click or a cut-off tail.
void MixWrapped(Samples& loop, const Samples& sound, double atSeconds, float gain = 1.0f,
                int rate = kSampleRate);
void LowPass(Samples& samples, double cutoffHz, int rate = kSampleRate);
// Scales so the loudest sample is `peak`; silence stays silence.
void Normalize(Samples& samples, float peak);
// Short fades at both ends, so a sound never starts or stops with a click.
void FadeEdges(Samples& samples, double seconds, int rate = kSampleRate);
// Drops leading and trailing samples quieter than `threshold`.
void TrimSilence(Samples& samples, float threshold);

}  // namespace content::sound
