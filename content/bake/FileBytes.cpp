/*
 * Reads, writes and compares whole files in binary mode, so no line endings are translated.
 * Failures come back as return values: false with a message from the writers, an empty result or
 * false from the others.
 */
#include "content/bake/FileBytes.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace content::bake {

bool WriteFileBytes(const std::string& file, std::span<const std::uint8_t> bytes, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

bool WriteFileText(const std::string& file, std::string_view text, std::string& error) {
  // The view's length decides what is written, so embedded zero bytes survive and no terminator is
  // added.
  return WriteFileBytes(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SameFileContents(const std::string& a, const std::string& b) {
  std::ifstream fa(a, std::ios::binary | std::ios::ate), fb(b, std::ios::binary | std::ios::ate);
  // Both streams open at their end, so tellg gives the sizes and files of different length are
  // settled without reading them.
  if (!fa || !fb || fa.tellg() != fb.tellg()) return false;
  fa.seekg(0);
  fb.seekg(0);
  char ba[65536], bb[65536];
  // The short read at the end stops the loop, but its bytes are still compared: 100000 bytes are
  // checked as 65536 and then 34464.
  while (fa && fb) {
    fa.read(ba, sizeof ba);
    fb.read(bb, sizeof bb);
    if (fa.gcount() != fb.gcount() || std::memcmp(ba, bb, static_cast<std::size_t>(fa.gcount())) != 0)
      return false;
  }
  return true;
}

}  // namespace content::bake
