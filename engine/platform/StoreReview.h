#pragma once
// Asks the store to show its rating prompt.
namespace engine::platform {

class StoreReview {
 public:
  virtual ~StoreReview() = default;
  // False when the prompt could not be requested.
  virtual bool RequestReview() = 0;
};

}  // namespace engine::platform
