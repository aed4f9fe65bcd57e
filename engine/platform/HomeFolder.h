#pragma once
// The user's home folder: $HOME, else the password database, else the working folder, so
// a service that needs a place under home always gets one.
#include <filesystem>
#include <string>

namespace engine::platform {

std::filesystem::path HomeFolder();

// An environment variable's value when it is set and not empty.
std::string EnvironmentValue(const char* name);

}  // namespace engine::platform
