#pragma once
// The store's own review prompt: request a review flow, launch it if the request worked,
// and say when it has run its course. The store decides whether anything is shown.
#include <functional>

#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Event.h"

namespace VedeZerEdodoz {

class InAppReview : public SingletonBehaviour<InAppReview> {
 public:
  static engine::Event<>& OnInAppReviewClosed();
  void ShowReview();

 private:
  engine::Routine RequestAndLaunch();
};

}  // namespace VedeZerEdodoz
