#pragma once
// Follows the chosen nail shape: the glossy shading drawn over the nail.
#include <memory>

#include "app/games/nails/Shades_Holder.h"
#include "engine/core/Component.h"

class UpdateShades : public engine::Component {
 public:
  std::shared_ptr<const Shades_Holder> m_Shades_Data;
  void Apply();
  std::string TypeName() const override { return "UpdateShades"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

 private:
  std::uint64_t _subscription = 0;
};
