#pragma once
// Follows the chosen nail shape: the sprite mask that clips patterns and stickers.
#include <memory>

#include "app/games/nails/NailShapeFollower.h"
#include "app/games/nails/Shades_Holder.h"

class UpdateMask : public NailShapeFollower {
 public:
  std::shared_ptr<const Shades_Holder> m_Shades_Data;
  void Apply() override;
  std::string TypeName() const override { return "UpdateMask"; }
};
