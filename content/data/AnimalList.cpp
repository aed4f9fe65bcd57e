/*
 * Holds the fixed table of animals and derives the picture and sound addresses from an animal's
 * name. The table is built on the first call and shared by later callers.
 */
#include "content/data/AnimalList.h"

namespace content::data {

// The name is part of both addresses, so renaming an animal changes them. The demo spells out some
// of these names and face addresses itself, so it has to be changed along with the table.
const std::vector<Animal>& Animals() {
  static const std::vector<Animal> kAnimals = {
      {"Cow", U'\U0001F42E', "Moooo! Hello!", "en-us+m3", 25, 120, 150},
      {"Cat", U'\U0001F431', "Meow! Hello!", "en-us+f4", 85, 150, 380},
      {"Dog", U'\U0001F436', "Woof woof! Hello!", "en-us+m1", 45, 165, 220},
      {"Lion", U'\U0001F981', "Roar! Hello!", "en-us+m7", 15, 125, 130},
      {"Pig", U'\U0001F437', "Oink oink! Hello!", "en-us+f2", 60, 160, 300},
      {"Duck", U'\U0001F986', "Quack quack! Hello!", "en-us+f3", 90, 175, 420},
      {"Frog", U'\U0001F438', "Ribbit! Ribbit! Hello!", "en-us+croak", 35, 150, 200},
      {"Monkey", U'\U0001F435', "Ooh ooh, ah ah! Hello!", "en-us+m4", 75, 170, 340},
      {"Sheep", U'\U0001F411', "Baaaa! Hello!", "en-us+f1", 70, 130, 330},
      {"Horse", U'\U0001F434', "Neigh! Hello!", "en-us+m2", 40, 140, 240},
      {"Chicken", U'\U0001F414', "Cluck cluck! Hello!", "en-us+f5", 80, 180, 400},
      {"Elephant", U'\U0001F418', "Toot toot! Hello!", "en-us+m6", 20, 130, 160},
  };
  return kAnimals;
}

std::string AnimalFaceAddress(const Animal& a) { return std::string("AnimalFace_") + a.name + ".png"; }
std::string AnimalVoiceAddress(const Animal& a) { return std::string("AnimalVoice_") + a.name + ".wav"; }

}  // namespace content::data
