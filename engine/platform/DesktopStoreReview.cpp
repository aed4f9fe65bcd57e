#include "engine/platform/DesktopStoreReview.h"

#include "engine/core/Log.h"

namespace engine::platform {

bool DesktopStoreReview::RequestReview() {
  if (_failing) {
    Log::Warning("Store review request failed");
    return false;
  }
  ++_requests;
  Log::Info("Store review requested");
  return true;
}

}  // namespace engine::platform
