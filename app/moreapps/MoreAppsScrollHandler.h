#pragma once
// A scrolling strip of the maker's other apps. It waits for the catalogue, fills itself
// once and shows; each tap opens the app's store link and is reported to analytics.
#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace VedeZerEdodoz {

class MoreAppsScrollHandler : public SingletonBehaviour<MoreAppsScrollHandler> {
 public:
  engine::Ref<engine::GameObject> moreAppPanel;
  engine::ObjectTemplate moreAppPrefab;
  engine::Ref<engine::RectTransform> contentTransform;
  // Raised once when the strip fills and shows, so the screen can make room for it.
  engine::Event<> OnShown;

  std::string TypeName() const override { return "MoreAppsScrollHandler"; }

 protected:
  void Start() override;

 private:
  engine::Routine WaitThenFill();
};

}  // namespace VedeZerEdodoz
