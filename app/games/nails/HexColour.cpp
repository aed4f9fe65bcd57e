/*
 * Turns colour text into bytes and bytes into an engine colour; length and digits are checked
 * first, so the conversion only ever sees hex pairs.
 */
#include "app/games/nails/HexColour.h"

#include <cctype>

namespace nails {

std::optional<Rgba8> ParseHexColour(const std::string& text) {
  std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  for (char c : digits)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  auto byte = [&](std::size_t i) {
    return static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16));
  };
  // The pairs start at digits 0, 2, 4 and 6: "#D7BBBB" gives 215, 187, 187, and with no fourth
  // pair alpha is 255.
  return Rgba8{byte(0), byte(2), byte(4), digits.size() == 8 ? byte(6) : std::uint8_t{255}};
}

engine::Color ToColor(Rgba8 c) { return engine::Color::FromBytes(c.r, c.g, c.b, c.a); }

}  // namespace nails
