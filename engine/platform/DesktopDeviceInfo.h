#pragma once
// Device information on a Linux desktop, read once at construction.
#include <filesystem>

#include "engine/platform/DeviceInfo.h"

namespace engine::platform {

class DesktopDeviceInfo final : public DeviceInfo {
 public:
  // Where the facts are read from; tests point these at files of their own.
  struct Sources {
    std::filesystem::path productName = "/sys/devices/virtual/dmi/id/product_name";
    std::filesystem::path osRelease = "/etc/os-release";
  };

  DesktopDeviceInfo() : DesktopDeviceInfo(Sources{}) {}
  explicit DesktopDeviceInfo(const Sources& sources);

  std::string Model() const override { return _model; }
  std::string ProcessorType() const override { return _processor; }
  std::string OperatingSystem() const override { return _osName; }
  std::string OperatingSystemVersion() const override { return _osVersion; }
  int SystemMemoryMegabytes() const override { return _memoryMb; }

 private:
  std::string _model, _processor, _osName, _osVersion;
  int _memoryMb = 0;
};

}  // namespace engine::platform
