#pragma once
// UTF-8 in and out. Interface strings come from JSON files, the chat game and the
// network, so a broken byte must never stop text from showing: each ill-formed
// subsequence becomes one U+FFFD, the way browsers and editors show it.
#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Codepoints of a UTF-8 string. Overlong forms, surrogates, values past U+10FFFF and
// truncated sequences each yield U+FFFD (one per maximal ill-formed subpart).
std::u32string DecodeUtf8(std::string_view utf8);

// Appends the UTF-8 form of one codepoint; invalid codepoints append U+FFFD.
void AppendUtf8(std::string& out, char32_t codepoint);
std::string EncodeUtf8(std::u32string_view codepoints);

// "U+1F436" style names for log lines.
std::string CodepointLabel(char32_t codepoint);
std::string CodepointLabels(std::u32string_view codepoints);  // space separated

}  // namespace engine::text
