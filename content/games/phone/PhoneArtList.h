#pragma once
// The pictures of the phone games that come in numbered or listed sets: the keypad's
// keys, the dialled digits and the emojis a child can send the dinosaur. The bake draws
// them and the templates look them up by the same addresses.
#include <string>
#include <vector>

namespace content::games::phone {

struct ChatEmoji {
  const char* name;  // "Smile": gives "ChatEmoji_Smile.png"
  char32_t codepoint;
};

// In the order of the chat's emoji strip.
const std::vector<ChatEmoji>& ChatEmojis();
std::string ChatEmojiAddress(const ChatEmoji& emoji);
// "PhoneKey_7.png": the round keypad key of a digit.
std::string PhoneKeyAddress(int digit);
// "PhoneDigit_7.png": a dialled digit, as the strip and the contact cards show it.
std::string PhoneDigitAddress(int digit);

}  // namespace content::games::phone
