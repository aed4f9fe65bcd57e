#pragma once
// What the game may tell about the device: shown in the parents' area and sent with
// feedback mail, never used to identify the user.
#include <string>

namespace engine::platform {

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual std::string Model() const = 0;                   // "ThinkPad X1 Carbon", or "Desktop"
  virtual std::string ProcessorType() const = 0;           // "x86_64", "aarch64"
  virtual std::string OperatingSystem() const = 0;         // "Debian GNU/Linux 12 (bookworm)"
  virtual std::string OperatingSystemVersion() const = 0;  // "12"
  virtual int SystemMemoryMegabytes() const = 0;           // physical memory, 0 when unknown
};

}  // namespace engine::platform
