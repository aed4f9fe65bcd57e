#pragma once
// Follows the chosen nail shape: the sprite mask that clips patterns and stickers.
#include <memory>

#include "app/games/nails/Shades_Holder.h"
#include "engine/core/Component.h"

class UpdateMask : public engine::Component {
 public:
  std::shared_ptr<const Shades_Holder> m_Shades_Data;
  void Apply();
  std::string TypeName() const override { return "UpdateMask"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

 private:
  std::uint64_t _subscription = 0;
};
