/*
 * Collects the device facts once from two text files and two system calls, and keeps them in
 * members for the getters. Each source has its own fallback, so one that is missing does not stop
 * the others.
 */
#include "engine/platform/DesktopDeviceInfo.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <fstream>
#include <sstream>

#include "engine/platform/OsRelease.h"

namespace engine::platform {
namespace {

std::string ReadText(const std::filesystem::path& file) {
  // A file that cannot be opened gives an empty string, which leads callers to their fallbacks.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trimmed(std::string text) {
  std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  std::size_t end = text.find_last_not_of(" \t\r\n");
  // Both positions are inclusive, hence the + 1: " PC1\n" has begin 1 and end 3, giving length 3.
  return text.substr(begin, end - begin + 1);
}

std::string FieldOr(const std::map<std::string, std::string>& fields, const char* key, std::string fallback) {
  auto it = fields.find(key);
  // A key that is present but empty is treated like a missing one.
  return it != fields.end() && !it->second.empty() ? it->second : fallback;
}

int MemoryMegabytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // totalram counts units of mem_unit bytes. Widening before the multiplication avoids overflow
  // where long has 32 bits: 2097152 units of 4096 bytes come to 8192 MB.
  unsigned long long bytes = static_cast<unsigned long long>(info.totalram) * info.mem_unit;
  return static_cast<int>(bytes / (1024ull * 1024ull));
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(const Sources& sources) {
  _model = Trimmed(ReadText(sources.productName));
  if (_model.empty()) _model = "Desktop";

  utsname system{};
  bool haveUname = uname(&system) == 0;
  _processor = haveUname ? system.machine : "unknown";

  auto release = ParseOsRelease(ReadText(sources.osRelease));
  std::string kernel = haveUname ? system.sysname : "Linux";
  _osName = FieldOr(release, "PRETTY_NAME", FieldOr(release, "NAME", kernel));
  _osVersion = FieldOr(release, "VERSION_ID", haveUname ? system.release : "");
  _memoryMb = MemoryMegabytes();
}

}  // namespace engine::platform
