#include "app/plugin/review/InAppReview.h"

#include "engine/platform/Services.h"

namespace VedeZerEdodoz {

engine::Event<>& InAppReview::OnInAppReviewClosed() {
  static engine::Event<> e;
  return e;
}

void InAppReview::ShowReview() { StartRoutine(RequestAndLaunch()); }

engine::Routine InAppReview::RequestAndLaunch() {
  // A fresh client per request: the request is answered on a later frame.
  auto& services = engine::platform::Services::Network();
  bool requested = services.IsReachable();
  co_await engine::NextFrame();
  if (requested && engine::platform::Services::Review().RequestReview()) {
    co_await engine::NextFrame();  // the launch finishes on the frame after
  }
  OnInAppReviewClosed().Invoke();
}

}  // namespace VedeZerEdodoz
