/*
 * Keeps the chat's emoji table and builds picture addresses from a fixed prefix, a name or number,
 * and the ending. The digit functions do not check their range, so 12 would simply give
 * PhoneKey_12.png.
 */
#include "content/games/phone/PhoneArtList.h"

namespace content::games::phone {

const std::vector<ChatEmoji>& ChatEmojis() {
  // Faces first (what a child most wants to "say"), then animals, food, toys and sky.
  static const std::vector<ChatEmoji> kEmojis = {
      {"Grin", U'\U0001F600'},    {"Laugh", U'\U0001F602'},    {"HeartEyes", U'\U0001F60D'},
      {"Cool", U'\U0001F60E'},    {"StarEyes", U'\U0001F929'}, {"Silly", U'\U0001F61C'},
      {"Party", U'\U0001F973'},   {"ThumbsUp", U'\U0001F44D'}, {"Clap", U'\U0001F44F'},
      {"Wave", U'\U0001F44B'},    {"Heart", U'\U0001F496'},    {"Puppy", U'\U0001F436'},
      {"Kitty", U'\U0001F431'},   {"Unicorn", U'\U0001F984'},  {"Froggy", U'\U0001F438'},
      {"Pizza", U'\U0001F355'},   {"IceCream", U'\U0001F366'}, {"Strawberry", U'\U0001F353'},
      {"Balloon", U'\U0001F388'}, {"Gift", U'\U0001F381'},     {"Ball", U'\U000026BD'},
      {"Rocket", U'\U0001F680'},  {"Rainbow", U'\U0001F308'},  {"Star", U'\U00002B50'},
  };
  // The table is built on the first call and lives until the program ends, so references to it
  // remain valid.
  return kEmojis;
}

std::string ChatEmojiAddress(const ChatEmoji& emoji) {
  // The prefix must be a std::string first, since two char pointers cannot be joined with a plus.
  return std::string("ChatEmoji_") + emoji.name + ".png";
}

std::string PhoneKeyAddress(int digit) { return "PhoneKey_" + std::to_string(digit) + ".png"; }

std::string PhoneDigitAddress(int digit) { return "PhoneDigit_" + std::to_string(digit) + ".png"; }

}  // namespace content::games::phone
