#pragma once
// An icon's file name comes from the catalogue, that is from a server: it is the last
// "/"-separated segment of the icon's address, and it must name a file inside "MoreApps/"
// and nothing else.
#include <string>

namespace VedeZerEdodoz {

// The last "/"-separated segment of the address ("" when it ends in "/").
std::string IconFileName(const std::string& address);
// False (and logged) for an empty name, "." or "..", any "/" or "\", or a control
// character: none of these may reach the storage folder.
bool IsSafeIconName(const std::string& name);

}  // namespace VedeZerEdodoz
