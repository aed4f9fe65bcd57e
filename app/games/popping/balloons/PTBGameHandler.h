#pragma once
// One popping sub-game: balloons or bubbles rise from the bottom edge at a steady beat,
// each with the next content in turn; a finger pops one with its effect, its word and the
// tap sound. Newer objects draw over older ones.
#include <memory>
#include <vector>

#include "app/games/common/IGameHandler.h"
#include "app/games/popping/balloons/ContentData.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace PoppingGames::PopTheBalloon {

class PTBGameHandler : public engine::Component, public IGameHandler {
 public:
  static constexpr float MINIMUM_DISTANCE_OFFSET = 2.5f;
  static constexpr int kFirstSortingOrder = 4;
  static constexpr int kLastSortingOrder = 3000;

  // Set in the template.
  engine::Ref<engine::Transform> _objectParentTransform;
  engine::ObjectTemplate _objectPrefab;
  engine::ObjectTemplate _objPopEffect;
  float _balloonFrequency = 4;  // seconds between spawns, 0.1 to 5
  std::vector<std::shared_ptr<engine::Sprite>> _contentSprites;
  std::vector<ContentData::Clip> _contentAudioClips;  // at least as many as the sprites

  // State.
  std::vector<ContentData> _contentDataArray;
  float _initialYPos = 0;
  float _initialXRange = 0;
  int _currentSortingOrder = kFirstSortingOrder;
  int _currentContentIndex = -1;
  engine::Vec3 _prevSpawnPos{};
  engine::RoutineHandle generateObjectCoroutine;

  // Raised after every pop.
  engine::Event<> OnBalloonBurst;

  void StartGame() override;
  void StopGame() override;
  ContentData GetNextContentData();
  engine::Vec3 GetRandomPos();

  std::string TypeName() const override { return "PTBGameHandler"; }

 protected:
  void Start() override;

 private:
  engine::Routine GenerateObjects();
  void SpawnOne();
  void NextSortingOrder();
};

}  // namespace PoppingGames::PopTheBalloon
