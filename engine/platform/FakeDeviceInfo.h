/*
 * Answers each device query from a public member, so a test can overwrite a value at any time and
 * the next call returns it.
 */
#pragma once
// Device information for tests: plain fields to set.
#include "engine/platform/DeviceInfo.h"

namespace engine::platform {

class FakeDeviceInfo final : public DeviceInfo {
 public:
  std::string model = "Test Device";
  std::string processor = "x86_64";
  // Repeats the version held in osVersion; a test that changes one must change the other to keep
  // them consistent.
  std::string osName = "Test OS 1.0";
  std::string osVersion = "1.0";
  int memoryMb = 4096;

  std::string Model() const override { return model; }
  std::string ProcessorType() const override { return processor; }
  std::string OperatingSystem() const override { return osName; }
  std::string OperatingSystemVersion() const override { return osVersion; }
  int SystemMemoryMegabytes() const override { return memoryMb; }
};

}  // namespace engine::platform
