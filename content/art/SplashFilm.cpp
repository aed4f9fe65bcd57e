/*
 * Draws a three-second animated title, synthesises its sound and registers both as a film, along
 * with a still of the last frame. A frame depends only on its number and size: the number becomes
 * a time in seconds, from which the moving parts work out their position, size and alpha. Layers
 * go from back to front: backdrop, white glow, two words, twinkles. The sound takes its length
 * from the same frame constants, but its note times are set separately from those of the words.
 */
#include <algorithm>
#include <cmath>

#include "content/art/Blur.h"
#include "content/art/Paint.h"
#include "content/art/Pictures.h"
#include "content/art/Shapes.h"
#include "content/art/TextFont.h"
#include "content/sound/Synth.h"
#include "engine/core/Random.h"

namespace content::art {
namespace {

using engine::Color;

constexpr int kFrameRate = 30;
constexpr int kFrames = 90;  // 3 s
constexpr int kSoundRate = 48000;
constexpr double kSeconds = static_cast<double>(kFrames) / kFrameRate;

double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
// Eases with zero slope at both ends; 0.25 gives 0.0625 * 2.5 = 0.156. Clamping lets callers pass
// times before the start or after the end.
double Smooth(double x) {
  x = Clamp01(x);
  return x * x * (3 - 2 * x);
}
// Overshoots a little before settling, so the words land with a bounce.
double OutBack(double x) {
  x = Clamp01(x);
  const double c1 = 1.70158, c3 = c1 + 1;
  // Gives 0 at x = 0 and 1 at x = 1, but about 1.088 at x = 0.5.
  return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
}

void DrawBackdrop(cairo_t* cr, int w, int h, double t) {
  cairo_rectangle(cr, 0, 0, w, h);
  FillVertical3(cr, 0, h, Hex(0xC9B8FF), Hex(0xFFC1DD), Hex(0xFFE3B8));
  cairo_new_path(cr);
  struct Blob {
    double x, y, r, speed;
    std::uint32_t color;
  };
  const Blob blobs[] = {{0.2, 0.18, 0.5, 0.7, 0x9CF0FF},
                        {0.85, 0.35, 0.45, 0.5, 0xFF9CE6},
                        {0.15, 0.75, 0.45, 0.6, 0xFFF3A0},
                        {0.8, 0.85, 0.5, 0.8, 0xB8FFD6}};
  for (int i = 0; i < 4; ++i) {
    const Blob& b = blobs[i];
    double x = (b.x + 0.05 * std::sin(t * b.speed * 2 + i)) * w;
    double y = (b.y + 0.03 * std::cos(t * b.speed * 2 + i * 2)) * h;
    SoftGlow(cr, x, y, b.r * w, Hex(b.color, 0.55f));
  }
}

void DrawWord(cairo_t* cr, const std::string& word, double cx, double cy, double size, double appear) {
  if (appear <= 0) return;
  double scale = 0.4 + 0.6 * OutBack(appear);
  // Reaches full alpha at appear = 0.625, so the word is opaque while it settles back to its final
  // size.
  double alpha = Smooth(appear * 1.6);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  auto text = [&](cairo_t* c) { TextFont::Bold().CenteredTextPath(c, word, 0, 0, size); };
  DropShadow(cr, text, 0, 8, 10, Hex(0x5B2FA8, static_cast<float>(0.35 * alpha)));
  text(cr);
  // The fill painted afterwards covers the inner half of this stroke: at size 92, about 5.5 of its
  // 11 units show outside the letters.
  cairo_set_line_width(cr, size * 0.12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Hex(0x7B4FD6, static_cast<float>(alpha)));
  cairo_stroke_preserve(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, -size * 0.5, 0, size * 0.5);
  AddStop(fill, 0, Hex(0xFFFFFF, static_cast<float>(alpha)));
  AddStop(fill, 1, Hex(0xFFE98A, static_cast<float>(alpha)));
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  cairo_restore(cr);
}

void DrawTwinkles(cairo_t* cr, int w, int h, double t) {
  // Reseeding for each frame gives every twinkle the same place, start and size throughout the
  // film. All four draws must come before the `continue` below, or a twinkle that has not started
  // would shift the numbers of those after it.
  engine::Random random(2024);
  for (int i = 0; i < 14; ++i) {
    double x = random.Range(0.1f, 0.9f) * w;
    // Odd twinkles lie above the words and even ones below, leaving the middle of the picture
    // clear for the lettering.
    double y = (i % 2 ? random.Range(0.25f, 0.38f) : random.Range(0.62f, 0.75f)) * h;
    double start = 0.9 + random.Range(0.0f, 0.9f);
    double size = random.Range(9.0f, 18.0f);
    double life = t - start;
    if (life <= 0) continue;
    // Grows along a quarter sine for half a second, then flickers between 0.5 and 1.
    double pulse =
        std::sin(std::min(1.0, life / 0.5) * 3.14159265 * 0.5) * (0.75 + 0.25 * std::sin(life * 7 + i));
    SoftGlow(cr, x, y, size * 2.6, Color{1, 1, 1, static_cast<float>(0.7 * pulse)});
    StarPath(cr, x, y, size * pulse, size * pulse * 0.45, 4, 0);
    SetColor(cr, Hex(i % 3 ? 0xFFFFFF : 0xFFF38A, static_cast<float>(pulse)));
    cairo_fill(cr);
  }
}

void DrawSplashFrame(cairo_t* cr, int frame, int w, int h) {
  double t = static_cast<double>(frame) / kFrameRate;
  DrawBackdrop(cr, w, h, t);
  double grow = Smooth((t - 0.1) / 0.9);
  SoftGlow(cr, w / 2.0, h / 2.0, w * 0.75 * (0.6 + 0.4 * grow),
           Color{1, 1, 1, static_cast<float>(0.85 * grow)});
  // Appears from 0.3 to 1.0 s; the second word follows a quarter of a second later.
  DrawWord(cr, "Bramlet", w / 2.0, h / 2.0 - 54, 92, (t - 0.3) / 0.7);
  DrawWord(cr, "Wendrix", w / 2.0, h / 2.0 + 54, 92, (t - 0.55) / 0.7);
  DrawTwinkles(cr, w, h, t);
}

// Interleaved stereo: a rising bell arpeggio as the name lands, over a soft chord swell.
std::vector<float> SplashSound() {
  using namespace content::sound;
  auto frames = static_cast<std::size_t>(kSeconds * kSoundRate);
  Samples left(frames, 0.0f), right(frames, 0.0f);
  auto place = [&](const Samples& s, double at, double pan) {
    // Equal-power panning: 0 is hard left, 1 hard right.
    MixAt(left, s, at, static_cast<float>(std::cos(pan * 1.5707963)), kSoundRate);
    MixAt(right, s, at, static_cast<float>(std::sin(pan * 1.5707963)), kSoundRate);
  };
  const double arpeggio[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    place(Bell(MidiToHz(arpeggio[i]), 1.6, 0.45f, kSoundRate), 0.3 + i * 0.12, 0.3 + i * 0.13);
  for (double note : {60.0, 64.0, 67.0, 72.0}) {
    Samples pad = Tone({Wave::Triangle, MidiToHz(note), 0, 2.9, {0.9, 0.5, 0.7, 1.2}, 0.12f}, kSoundRate);
    LowPass(pad, 1500, kSoundRate);
    place(pad, 0.05, 0.5);
  }
  place(Bell(MidiToHz(103), 0.8, 0.2f, kSoundRate), 1.1, 0.8);
  place(Bell(MidiToHz(100), 0.8, 0.2f, kSoundRate), 1.35, 0.2);
  // Holds both channels to the film's length whatever the mixing left, which the interleaving loop
  // relies on for its indexes.
  left.resize(frames);
  right.resize(frames);
  Samples both;
  both.reserve(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    both.push_back(left[i]);
    both.push_back(right[i]);
  }
  // Two values share each moment, so the doubled rate keeps the fade at 0.02 s: 1920 values, 960
  // per channel.
  FadeEdges(both, 0.02, kSoundRate * 2);
  Normalize(both, 0.6f);
  return both;
}

}  // namespace

void RegisterSplashFilm(content::bake::AssetRegistry& r) {
  content::bake::VideoSpec film;
  film.settings.width = 540;
  film.settings.height = 960;
  film.settings.frameRate = kFrameRate;
  film.settings.withAudio = true;
  film.settings.audioSampleRate = kSoundRate;
  // Counted from 0, the last frame is 89, at t = 2.97 s; the still below draws that one.
  film.frameCount = kFrames;
  film.drawFrame = DrawSplashFrame;
  film.stereoSound = SplashSound;
  r.RegisterVideo("/Bramlet Splash Screen Portrait.mp4", {"StreamingAssets"},
                  "StreamingAssets/Bramlet Splash Screen Portrait.mp4", std::move(film));
  // The film's last picture, shown instead of the film when it cannot be played.
  r.RegisterTexture("SplashPicture.png", {"Textures"}, {540, 960},
                    [](cairo_t* cr, int w, int h) { DrawSplashFrame(cr, kFrames - 1, w, h); });
}

}  // namespace content::art
