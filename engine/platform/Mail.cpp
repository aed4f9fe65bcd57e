#include "engine/platform/Mail.h"

#include <cctype>

namespace engine::platform {
namespace {

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// Characters an address list may keep as they are: "@" joins the parts, "," separates
// recipients and "+" is common in tagged addresses.
bool KeepsInAddress(unsigned char c) { return IsUnreserved(c) || c == '@' || c == ',' || c == '+'; }

template <typename Keep>
void AppendEncoded(std::string& out, std::string_view text, Keep keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (keep(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
}

// Mail wants CRLF; a lone CR or LF from a text field becomes one.
std::string WithCrLf(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// A subject is one header line; a line break in it would start a new header.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

std::string BuildMailtoAddress(std::string_view to, std::string_view subject, std::string_view body) {
  std::string address = "mailto:";
  AppendEncoded(address, to, KeepsInAddress);
  char separator = '?';
  if (!subject.empty()) {
    address += separator;
    address += "subject=";
    AppendEncoded(address, OneLine(subject), IsUnreserved);
    separator = '&';
  }
  if (!body.empty()) {
    address += separator;
    address += "body=";
    AppendEncoded(address, WithCrLf(body), IsUnreserved);
  }
  return address;
}

bool SendMail(AddressOpener& opener, std::string_view to, std::string_view subject, std::string_view body) {
  return opener.Open(BuildMailtoAddress(to, subject, body));
}

}  // namespace engine::platform
