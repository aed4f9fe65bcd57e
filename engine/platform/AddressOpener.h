#pragma once
// Opens an address with the system's handler (browser, store, mail program).
#include <string_view>

namespace engine::platform {

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  // False when the address is refused (see AddressPolicy.h) or nothing could open it;
  // the reason is logged.
  virtual bool Open(std::string_view address) = 0;
};

}  // namespace engine::platform
