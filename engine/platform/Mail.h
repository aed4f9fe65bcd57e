#pragma once
// Letters the user sends from the game (parents' feedback), prepared as a mailto: address
// and handed to the mail program through the address opener.
#include <string>
#include <string_view>

#include "engine/platform/AddressOpener.h"

namespace engine::platform {

// mailto:<to>?subject=...&body=... percent-encoded as RFC 6068 asks: UTF-8 bytes, spaces as
// %20, line breaks in the body as %0D%0A; an empty subject or body is left out.
std::string BuildMailtoAddress(std::string_view to, std::string_view subject, std::string_view body);

// Opens the prepared letter; false when the opener refused it or nothing could open it.
bool SendMail(AddressOpener& opener, std::string_view to, std::string_view subject, std::string_view body);

}  // namespace engine::platform
