/*
 * Converts between UTF-8 bytes and codepoints, and formats codepoints for logs. Decoding takes the
 * length from the lead byte and accepts following bytes until one does not fit; encoding chooses
 * one to four bytes by the size of the codepoint. Both directions put U+FFFD in place of what is
 * not valid, so AppendUtf8 writes well-formed UTF-8 for any input.
 */
#include "engine/text/Utf8.h"

#include <cstdint>
#include <cstdio>

namespace engine::text {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Number of bytes a lead byte announces, or 0 when it can never start a sequence.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would pass
  // U+10FFFF, so both fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The second byte has a narrower range after some leads; checking it here is what
// rejects overlong forms, surrogates and values past U+10FFFF.
bool SecondByteValid(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0:
      return second >= 0xA0 && second <= 0xBF;
    case 0xED:
      return second >= 0x80 && second <= 0x9F;
    case 0xF0:
      return second >= 0x90 && second <= 0xBF;
    case 0xF4:
      return second >= 0x80 && second <= 0x8F;
    default:
      return IsContinuation(second);
  }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  // Each codepoint uses up at least one byte, so the byte count is enough room for the result.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    int length = SequenceLength(lead);
    if (length == 1) {
      out.push_back(lead);
      ++i;
      continue;
    }
    if (length == 0) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead: for length 3 the mask is 0xFF >> 4 = 0x0F, so 0xE2
    // leaves 2.
    char32_t value = lead & (0xFF >> (length + 1));
    int taken = 1;
    while (taken < length && i + taken < utf8.size()) {
      auto byte = static_cast<unsigned char>(utf8[i + taken]);
      bool ok = taken == 1 ? SecondByteValid(lead, byte) : IsContinuation(byte);
      if (!ok) break;
      value = (value << 6) | (byte & 0x3F);
      ++taken;
    }
    out.push_back(taken == length ? value : kReplacementCharacter);
    // Skips only the accepted bytes, so the byte that broke the sequence is read again as a lead:
    // E2 82 41 gives U+FFFD and then 'A'.
    i += taken;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // U+20AC comes out as E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view codepoints) {
  std::string out;
  out.reserve(codepoints.size());
  for (char32_t cp : codepoints) AppendUtf8(out, cp);
  return out;
}

std::string CodepointLabel(char32_t codepoint) {
  // "U+", at most eight hex digits and the terminator need 11 bytes.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codepoint));
  return buffer;
}

std::string CodepointLabels(std::u32string_view codepoints) {
  std::string out;
  for (char32_t cp : codepoints) {
    if (!out.empty()) out += ' ';
    out += CodepointLabel(cp);
  }
  return out;
}

}  // namespace engine::text
