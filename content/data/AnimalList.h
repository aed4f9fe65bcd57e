#pragma once
// The animals a child can call on the toy phone: the face picture, and what each one
// says when it answers.
#include <string>
#include <vector>

namespace content::data {

struct Animal {
  const char* name;     // "Cow": gives "AnimalFace_Cow.png" and "AnimalVoice_Cow.wav"
  char32_t emoji;       // the face
  const char* line;     // what it says
  const char* voice;    // espeak-ng voice and variant
  int pitch;            // espeak-ng pitch 0..99
  int speed;            // espeak-ng words per minute
  double cartoonPitch;  // Hz, for the synthesised voice when espeak-ng is missing
};

const std::vector<Animal>& Animals();
std::string AnimalFaceAddress(const Animal& animal);
std::string AnimalVoiceAddress(const Animal& animal);

}  // namespace content::data
