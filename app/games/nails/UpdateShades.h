#pragma once
// Follows the chosen nail shape: the glossy shading drawn over the nail.
#include <memory>

#include "app/games/nails/NailShapeFollower.h"
#include "app/games/nails/Shades_Holder.h"

class UpdateShades : public NailShapeFollower {
 public:
  std::shared_ptr<const Shades_Holder> m_Shades_Data;
  void Apply() override;
  std::string TypeName() const override { return "UpdateShades"; }
};
