#pragma once
// Address opening for tests: applies the same rules as the desktop opener and records what
// it would have opened instead of starting anything.
#include <string>
#include <vector>

#include "engine/platform/AddressOpener.h"

namespace engine::platform {

class FakeAddressOpener final : public AddressOpener {
 public:
  bool Open(std::string_view address) override;

  const std::vector<std::string>& Opened() const { return _opened; }
  const std::vector<std::string>& Refused() const { return _refused; }
  // Simulates a desktop without a handler: allowed addresses fail too.
  void SetFailing(bool failing) { _failing = failing; }

 private:
  std::vector<std::string> _opened;
  std::vector<std::string> _refused;
  bool _failing = false;
};

}  // namespace engine::platform
