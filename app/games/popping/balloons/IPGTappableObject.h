#pragma once
// Something the popping spawner sends up and a finger pops: it takes its content and its
// drawing order from the spawner and knows how to burst.
#include "app/games/popping/balloons/ContentData.h"
#include "engine/assets/AssetTypes.h"

namespace PoppingGames::PopTheBalloon {

class IPGTappableObject {
 public:
  virtual ~IPGTappableObject() = default;
  virtual void SetContentData(ContentData contentData) = 0;
  virtual void SetSortingOrder(int sortingOrder) = 0;
  virtual void PopObject(const engine::ObjectTemplate& popEffectObj) = 0;
};

}  // namespace PoppingGames::PopTheBalloon
