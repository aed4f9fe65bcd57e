#pragma once
// One ad request. The toy asks for nothing in particular (no keywords, no targeting), so
// the request carries only what the stand-in reports back.
#include <string>

namespace engine::platform::ads {

struct AdRequest {
  std::string requestAgent = "wendrix";  // who asked, as SDKs record it
};

}  // namespace engine::platform::ads
