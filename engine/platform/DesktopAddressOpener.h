#pragma once
// Opens addresses with xdg-open, started directly with an argument vector and no shell, so
// no character in an address can be read as a command.
#include <string>

#include "engine/platform/AddressOpener.h"

namespace engine::platform {

class DesktopAddressOpener final : public AddressOpener {
 public:
  // The program is looked up on PATH unless it holds a slash; tests pass their own.
  explicit DesktopAddressOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
  bool Open(std::string_view address) override;

 private:
  std::string _program;
};

}  // namespace engine::platform
