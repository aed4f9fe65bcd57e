#pragma once
// A floating panel of the maker's other apps. It stays hidden unless the catalogue is
// ready when the panel first runs; then it fills itself once and shows.
#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace VedeZerEdodoz {

class FloatingMoreAppsHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> moreAppPanel;         // hidden until filled
  engine::ObjectTemplate moreAppPrefab;                 // one app button: an image and a button
  engine::Ref<engine::RectTransform> contentTransform;  // lays the buttons out

  std::string TypeName() const override { return "FloatingMoreAppsHandler"; }

 protected:
  void Start() override;

 private:
  engine::Routine WaitThenFill();
};

}  // namespace VedeZerEdodoz
