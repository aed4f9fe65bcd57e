/*
 * Turns free text into a single file or album name by replacing bad bytes, trimming the ends and
 * limiting the length. GalleryFileName takes the extension off first and puts it back last, so
 * neither it nor the duplicate number counts against the limit.
 */
#include "engine/platform/GalleryNames.h"

#include <cctype>

namespace engine::platform {
namespace {

constexpr std::size_t kMaxNameBytes = 200;             // leaves room for " (n).png" under NAME_MAX
constexpr std::string_view kReserved = "/\\:*?\"<>|";  // also kept off FAT cards and shares

// Takes the byte as unsigned so that UTF-8 bytes from 0x80 up do not compare as below 0x20.
bool IsBad(unsigned char c) {
  return c < 0x20 || c == 0x7f || kReserved.find(static_cast<char>(c)) != kReserved.npos;
}

std::string Trim(std::string text) {
  auto edge = [](char c) { return c == ' ' || c == '.'; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && edge(text[begin])) ++begin;
  while (end > begin && edge(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Cuts at a UTF-8 character boundary so a long name stays valid text.
std::string Shorten(std::string text) {
  if (text.size() <= kMaxNameBytes) return text;
  // text[cut] is the first byte dropped, so a continuation byte there means a split character.
  // With a three-byte character at 199 to 201, cut steps back from 200 to 199 and the whole
  // character goes.
  std::size_t cut = kMaxNameBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

bool EndsWithPng(std::string_view name) {
  if (name.size() < 4) return false;
  std::string tail(name.substr(name.size() - 4));
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

}  // namespace

std::string SanitizeGalleryName(std::string_view name, std::string_view fallback) {
  std::string clean;
  for (char c : name) {
    char out = IsBad(static_cast<unsigned char>(c)) ? '_' : c;
    if (out == '.' && !clean.empty() && clean.back() == '.') continue;
    clean += out;
  }
  // The first trim keeps leading blanks from using up the limit; the second removes a space or dot
  // that the cut left at the end.
  clean = Trim(Shorten(Trim(std::move(clean))));
  return clean.empty() ? std::string(fallback) : clean;
}

std::string GalleryFileName(std::string_view fileName, int duplicate) {
  // "Cat.PNG" with duplicate 2 becomes "Cat" here and "Cat (2).png" at the end.
  if (EndsWithPng(fileName)) fileName.remove_suffix(4);
  std::string name = SanitizeGalleryName(fileName, "Picture");
  if (duplicate > 0) name += " (" + std::to_string(duplicate) + ")";
  return name + ".png";
}

}  // namespace engine::platform
