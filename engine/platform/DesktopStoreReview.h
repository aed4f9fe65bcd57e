#pragma once
// Desktops have no store prompt; this one logs and counts the requests so the flow that
// leads to it can be seen and tested, and a switch makes it fail like a store that refuses.
#include "engine/platform/StoreReview.h"

namespace engine::platform {

class DesktopStoreReview final : public StoreReview {
 public:
  bool RequestReview() override;

  int RequestCount() const { return _requests; }
  void SetFailing(bool failing) { _failing = failing; }

 private:
  int _requests = 0;
  bool _failing = false;
};

}  // namespace engine::platform
