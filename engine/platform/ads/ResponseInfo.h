#pragma once
// Which network filled a loaded ad; logged by the viewers when a load succeeds.
#include <string>

namespace engine::platform::ads {

struct ResponseInfo {
  std::string responseId;
  std::string adapterClassName = "SimulatedAdapter";

  std::string ToString() const {
    return "{ ResponseId: " + responseId + ", MediationAdapterClassName: " + adapterClassName + " }";
  }
};

}  // namespace engine::platform::ads
