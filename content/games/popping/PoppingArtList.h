#pragma once
// What the popping games' pictures, sounds and templates agree on: the sea creatures and
// their looks, the balloon colours, the sub-games' contents and words, and the pop-it
// toys' layouts (the toy's body is drawn around the same pops the template places).
#include <cstdint>
#include <string>
#include <vector>

namespace content::games::popping {

// ---- Jelly popping
inline constexpr int kCreatureKinds = 6;  // in the order of the creature kinds of the game
inline constexpr int kCreatureLooks = 5;
// 0 for the starfish, which is drawn rather than taken from the emoji font.
struct Creature {
  const char* name;
  char32_t emoji;
};
const std::vector<Creature>& Creatures();
std::string CreatureAddress(int kind, int look);
// The same creature inside the jelly's bubble, as one picture of the bubble's size.
std::string CreatureInBubbleAddress(int kind, int look);
// The hue of look `look` (look 0 keeps the creature's own colours).
std::uint32_t CreatureLookTint(int look);
inline constexpr const char* kJellyBubble = "JellyBubble.png";
inline constexpr const char* kJellySparkle = "JellySparkle.png";
inline constexpr const char* kJellyBackground = "JellySea.png";
inline constexpr int kJellyPopSounds = 3;
std::string JellyPopSoundAddress(int i);

// ---- Balloons and bubbles
struct BalloonColour {
  const char* name;
  std::uint32_t rgb;
};
const std::vector<BalloonColour>& BalloonColours();
std::string BalloonAddress(int colour);
inline constexpr const char* kBubbleShell = "PopBubble.png";
inline constexpr const char* kHubBackground = "PopHubSky.png";
inline constexpr const char* kHubCircle = "PopHubCircle.png";

// One thing a balloon or bubble carries: its picture and the word said when it pops.
struct PopContent {
  const char* name;
  char32_t emoji;  // 0: a number drawn in the font
  const char* word;
};
// A sub-game of the hub: its template (also its tab's name), its tab's picture, whether
// it sends up balloons or bubbles, and its contents.
struct PopSubGame {
  const char* templateName;
  char32_t tabEmoji;
  bool balloons;
  std::uint32_t panelColour, backgroundColour;
  std::vector<PopContent> contents;
};
const std::vector<PopSubGame>& PopSubGames();
std::string PopContentAddress(const PopContent& c);
std::string PopContentVoiceAddress(const PopContent& c);
std::string PopTabAddress(const PopSubGame& g);

// ---- Pop-it toys
// A toy's shape and its rows of pops; row r uses the rainbow colour r.
enum class PopItShape { Square, Heart, Circle };
struct PopItToy {
  const char* name;
  PopItShape shape;
  std::vector<int> rows;  // pops per row, top to bottom
  float pitch = 1.3f;     // world units between pop centres
  float lift = 0;         // the rows' middle, above the toy's centre
};
const std::vector<PopItToy>& PopItToys();
inline constexpr float kPopSize = 1.16f;  // a pop's diameter in world units
struct PopSpot {
  float x, y;  // world units from the toy's centre, y up
};
// The centres of row `row`'s pops, and the height of the row.
std::vector<PopSpot> PopRow(const PopItToy& toy, int row);
float PopRowY(const PopItToy& toy, int row);
inline constexpr int kRainbowColours = 7;
std::uint32_t RainbowColour(int i);
std::string PopAddress(int colour, bool popped);
std::string PopItBodyAddress(const PopItToy& toy);
std::string PopItTabAddress(const PopItToy& toy);
inline constexpr float kPopItBodyUnits = 8.2f;      // the body picture's width and height
inline constexpr float kPopItBodyPixelsPerUnit = 90;
inline constexpr const char* kPopItBackground = "PopItRoom.png";

}  // namespace content::games::popping
