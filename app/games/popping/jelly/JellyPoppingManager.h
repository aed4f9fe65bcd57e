#pragma once
// The jelly stream: one jelly every two seconds from just below the bottom edge, never
// too close to the one before, each holding a creature. Every six jellies show six
// different kinds in one shared look; the look changes every six and does not repeat
// within five looks.
#include <memory>
#include <vector>

#include "app/games/popping/jelly/FishImages.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class JellyPoppingManager : public engine::Component {
 public:
  static constexpr float MINIMUM_DISTANCE_OFFSET = 2.5f;  // between consecutive spawn points
  static constexpr float kSpawnInterval = 2;              // seconds
  static constexpr int kKindsPerCycle = 6;
  static constexpr int kLooksPerCycle = 5;

  // Set in the template: at least six entries, the first with at least five looks, every
  // other with at least as many as the first.
  std::shared_ptr<const engine::audio::AudioClip> _backgroundSound;
  engine::Ref<engine::Transform> parent;
  engine::ObjectTemplate jelly;
  std::shared_ptr<engine::Sprite> _notificationPanelBackground;
  std::vector<FishImages> _allFishImages;

  // State.
  float initialYRange = 0;
  float initialXRange = 0;
  engine::Vec3 _prevSpawnPos{};
  int counterForFishType = 0;
  int counterForFishImage = 0;
  int indexOfFishType = 0;
  int indexOfFishImage = 0;
  std::vector<int> _forFishType;
  std::vector<int> _forImageType;

  engine::Vec3 GetRandomPos();
  // Draws 0 .. maxValue - 1 until it finds one not in `list`, which it then joins.
  static int RandomValue(std::vector<int>& list, int maxValue);

  std::string TypeName() const override { return "JellyPoppingManager"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine GenerateObject();
  void SpawnOne();
  static void ShowInBubble(engine::GameObject& jelly, engine::SpriteRenderer* creature,
                           const std::shared_ptr<engine::Sprite>& inBubble);
  bool DataIsUsable() const;
};
