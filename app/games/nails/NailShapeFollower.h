#pragma once
// A component that follows the chosen nail shape: while it is enabled, Apply runs at
// every change of shape (GamePlayHandler::OnMeshChange) and takes the shape's entry
// (GamePlayHandler::Mesh_Index) from its own list.
#include <cstdint>

#include "engine/core/Component.h"

class NailShapeFollower : public engine::Component {
 public:
  virtual void Apply() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

 private:
  std::uint64_t _subscription = 0;
};
