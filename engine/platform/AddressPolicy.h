#pragma once
// Which addresses the game may hand to the system. A toddler's toy opens only web pages,
// store pages and mail; everything else (file:, javascript:, custom handlers) is refused,
// and so is any address with a control character, which no honest link contains.
#include <string>
#include <string_view>

namespace engine::platform {

struct AddressVerdict {
  bool allowed = false;
  std::string scheme;  // lower case, when one was found
  std::string reason;  // why it was refused
};

// Allowed schemes: http, https, market, mailto, in any case.
AddressVerdict CheckAddress(std::string_view address);

}  // namespace engine::platform
