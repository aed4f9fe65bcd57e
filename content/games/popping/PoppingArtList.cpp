/*
 * Holds the popping games' catalogues and turns their entries into asset addresses, tints and pop
 * positions. Each catalogue is a static table built on first use and returned by reference, so it
 * stays valid for the rest of the run. Creatures and balloon colours are picked by their index in
 * the table, while pop contents, sub-games and pop-it toys are passed in as entries. File names
 * are put together from the entries' names, so renaming an entry also changes the assets it asks
 * for.
 */
#include "content/games/popping/PoppingArtList.h"

namespace content::games::popping {

// The position in this list is the `kind` the address functions take, so reordering it changes
// which creature a number means. StarFish carries 0 in place of an emoji code point.
const std::vector<Creature>& Creatures() {
  static const std::vector<Creature> kCreatures = {
      {"StarFish", 0},          {"Octopus", U'\U0001F419'}, {"Blowfish", U'\U0001F421'},
      {"Crab", U'\U0001F980'},  {"Fish", U'\U0001F420'},    {"JellyFish", U'\U0001FABC'}};
  return kCreatures;
}

// `kind` must be a valid index into Creatures(); kind 1 with look 2 gives "Jelly_Octopus_2.png".
std::string CreatureAddress(int kind, int look) {
  return "Jelly_" + std::string(Creatures()[static_cast<size_t>(kind)].name) + "_" + std::to_string(look) + ".png";
}

std::string CreatureInBubbleAddress(int kind, int look) {
  return "JellyBubble_" + std::string(Creatures()[static_cast<size_t>(kind)].name) + "_" + std::to_string(look) + ".png";
}

// Looks past the end wrap round to the first tint. `look` must not be negative, because % keeps
// the sign and would index before the table.
std::uint32_t CreatureLookTint(int look) {
  static const std::uint32_t kTints[kCreatureLooks] = {0, 0x3DDC84, 0x4DA3FF, 0xB45CFF, 0xFF5CA8};
  return kTints[look % kCreatureLooks];
}

std::string JellyPopSoundAddress(int i) { return "JellyPop_" + std::to_string(i) + ".wav"; }

const std::vector<BalloonColour>& BalloonColours() {
  static const std::vector<BalloonColour> kColours = {
      {"Red", 0xFF3B5C},  {"Orange", 0xFF8A1F}, {"Yellow", 0xFFD21F}, {"Green", 0x35C94E},
      {"Blue", 0x2F8CFF}, {"Purple", 0x9B5CFF}, {"Pink", 0xFF6EC7}};
  return kColours;
}

// `colour` must be a valid index into BalloonColours(); 2 gives "Balloon_Yellow.png".
std::string BalloonAddress(int colour) {
  return "Balloon_" + std::string(BalloonColours()[static_cast<size_t>(colour)].name) + ".png";
}

const std::vector<PopSubGame>& PopSubGames() {
  static const std::vector<PopSubGame> kGames = {
      {"BalloonAnimals",
       U'\U0001F388',
       true,
       0xFF6B8B,
       0xFFE4EC,
       {{"Dog", U'\U0001F436', "Dog"},
        {"Cat", U'\U0001F431', "Cat"},
        {"Cow", U'\U0001F42E', "Cow"},
        {"Pig", U'\U0001F437', "Pig"},
        {"Frog", U'\U0001F438', "Frog"},
        {"Lion", U'\U0001F981', "Lion"},
        {"Duck", U'\U0001F986', "Duck"}}},
      {"BubbleFruits",
       U'\U0001FAE7',
       false,
       0x3FB8FF,
       0xDDF6FF,
       {{"Apple", U'\U0001F34E', "Apple"},
        {"Banana", U'\U0001F34C', "Banana"},
        {"Strawberry", U'\U0001F353', "Strawberry"},
        {"Grapes", U'\U0001F347', "Grapes"},
        {"Watermelon", U'\U0001F349', "Watermelon"},
        {"Orange", U'\U0001F34A', "Orange"}}},
      {"BalloonNumbers",
       0,
       true,
       0x9B6BFF,
       0xEFE6FF,
       {{"1", 0, "One"},
        {"2", 0, "Two"},
        {"3", 0, "Three"},
        {"4", 0, "Four"},
        {"5", 0, "Five"},
        {"6", 0, "Six"},
        {"7", 0, "Seven"},
        {"8", 0, "Eight"},
        {"9", 0, "Nine"}}},
      {"BubbleVehicles",
       U'\U0001F697',
       false,
       0x2EC4A0,
       0xDFFAF1,
       {{"Car", U'\U0001F697', "Car"},
        {"Bus", U'\U0001F68C', "Bus"},
        {"Train", U'\U0001F682', "Train"},
        {"Plane", U'\U00002708', "Aeroplane"},
        {"Boat", U'\U000026F5', "Boat"},
        {"Tractor", U'\U0001F69C', "Tractor"}}},
  };
  return kGames;
}

// The picture and the spoken word share the entry's name, and the sub-game is not part of either
// address, so names need to be unique across all the sub-games.
std::string PopContentAddress(const PopContent& c) { return "PopContent_" + std::string(c.name) + ".png"; }
std::string PopContentVoiceAddress(const PopContent& c) { return "PopWord_" + std::string(c.name) + ".wav"; }
std::string PopTabAddress(const PopSubGame& g) { return "PopTab_" + std::string(g.templateName) + ".png"; }

// The list in braces holds the number of pops in each row from top to bottom, which makes 25 for
// the square, 14 for the heart and 21 for the circle.
const std::vector<PopItToy>& PopItToys() {
  static const std::vector<PopItToy> kToys = {
      {"Square", PopItShape::Square, {5, 5, 5, 5, 5}},
      // Narrower rows and a closer pitch keep every pop inside the heart's lobes and tip.
      {"Heart", PopItShape::Heart, {2, 4, 4, 3, 1}, 1.25f, 0.1f},
      {"Circle", PopItShape::Circle, {3, 5, 5, 5, 3}},
  };
  return kToys;
}

// Rows are centred on zero and then raised by the toy's lift, with row 0 at the top. The heart has
// five rows, a pitch of 1.25 and a lift of 0.1, so its rows run from 2.6 down to -2.4.
float PopRowY(const PopItToy& toy, int row) {
  const int rows = static_cast<int>(toy.rows.size());
  return ((rows - 1) / 2.0f - static_cast<float>(row)) * toy.pitch + toy.lift;
}

// Pops are listed left to right, and `row` must be a valid index into the toy's rows.
std::vector<PopSpot> PopRow(const PopItToy& toy, int row) {
  const int count = toy.rows[static_cast<size_t>(row)];
  const float y = PopRowY(toy, row);
  // The heart's two top pops sit apart, one in each lobe.
  if (toy.shape == PopItShape::Heart && row == 0 && count == 2) return {{-1.5f * toy.pitch, y}, {1.5f * toy.pitch, y}};
  std::vector<PopSpot> spots;
  // Centres the row on x = 0: four pops sit at -1.5, -0.5, 0.5 and 1.5 pitches. The heart's
  // special top pair therefore lines up with the outer pops of the row of four beneath it.
  for (int i = 0; i < count; ++i) spots.push_back({(static_cast<float>(i) - (count - 1) / 2.0f) * toy.pitch, y});
  return spots;
}

std::uint32_t RainbowColour(int i) {
  static const std::uint32_t kRainbow[kRainbowColours] = {0xFF3B5C, 0xFF8A1F, 0xFFD21F, 0x35C94E,
                                                          0x2F8CFF, 0x7A5CFF, 0xD85CFF};
  // The second remainder keeps negative numbers in range, so -1 gives the last colour.
  return kRainbow[((i % kRainbowColours) + kRainbowColours) % kRainbowColours];
}

// Colour 3 gives "PopItPop_3.png" at rest and "PopItPop_3_Pressed.png" when popped. The number
// goes in as it is, without the wrapping RainbowColour does.
std::string PopAddress(int colour, bool popped) {
  return "PopItPop_" + std::to_string(colour) + (popped ? "_Pressed.png" : ".png");
}
std::string PopItBodyAddress(const PopItToy& toy) { return "PopItBody_" + std::string(toy.name) + ".png"; }
std::string PopItTabAddress(const PopItToy& toy) { return "PopItTab_" + std::string(toy.name) + ".png"; }

}  // namespace content::games::popping
