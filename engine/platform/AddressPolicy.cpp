/*
 * Vets an address through a fixed series of checks. The first one that fails writes its reason and
 * returns, so the allowed flag turns true only after the last has passed. The scheme comes from a
 * strict parse that gives an empty string for malformed input, and is then looked up in a short
 * list.
 */
#include "engine/platform/AddressPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine::platform {
namespace {

constexpr std::array<std::string_view, 4> kAllowedSchemes = {"http", "https", "market", "mailto"};

bool IsControl(char c) {
  // Without the cast, bytes from 0x80 up, as in UTF-8 text, would be negative where char is signed
  // and would count as below 0x20.
  auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
std::string SchemeOf(std::string_view address) {
  auto colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  if (!std::isalpha(static_cast<unsigned char>(address[0]))) return {};
  std::string scheme;
  for (char c : address.substr(0, colon)) {
    auto byte = static_cast<unsigned char>(c);
    if (!std::isalnum(byte) && c != '+' && c != '-' && c != '.') return {};
    // The list lookup compares exactly, so lowering the case here is what lets "HTTP" match
    // "http".
    scheme += static_cast<char>(std::tolower(byte));
  }
  return scheme;
}

}  // namespace

AddressVerdict CheckAddress(std::string_view address) {
  AddressVerdict verdict;
  if (address.empty()) {
    verdict.reason = "the address is empty";
    return verdict;
  }
  if (std::any_of(address.begin(), address.end(), IsControl)) {
    verdict.reason = "the address contains a control character";
    return verdict;
  }
  verdict.scheme = SchemeOf(address);
  if (verdict.scheme.empty()) {
    verdict.reason = "the address has no scheme";
    return verdict;
  }
  if (std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), verdict.scheme) == kAllowedSchemes.end()) {
    verdict.reason = "the scheme \"" + verdict.scheme + "\" is not allowed";
    return verdict;
  }
  // The scheme is as long as its text in the address, so "mailto:" gives 7 == 6 + 1 and is
  // refused.
  if (address.size() == verdict.scheme.size() + 1) {
    verdict.reason = "the address has nothing after its scheme";
    return verdict;
  }
  verdict.allowed = true;
  return verdict;
}

}  // namespace engine::platform
