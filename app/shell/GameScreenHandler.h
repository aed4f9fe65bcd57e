#pragma once
// The frame every game plays in: loads the chosen game's template into the phone frame,
// measures the visible world, reveals the scene and tells the games when the reveal has
// ended, celebrates with stars, and reports how long the child played. Games reach it
// through Instance() and the static members; they hold no reference of their own.
#include <memory>
#include <string>

#include "app/games/common/GameFrame.h"
#include "app/games/common/GameFrameHost.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

class GameScreenHandler : public engine::Component, public GameFrameHost {
 public:
  static constexpr int kVictoryStars = 20;
  static constexpr float kStarZ = -2;

  static GameScreenHandler* Instance() { return InstanceRef().Get(); }
  // True from the end of the reveal until the back button is pressed.
  static bool IsGameSceneRevealed() { return GameFrame::IsRevealed(); }
  // Raised once when the reveal of a game screen ends; subscribers remove themselves
  // when they are disabled (the event outlives every scene).
  static engine::Event<>& OnSceneReveal() { return GameFrame::OnReveal(); }

  engine::ObjectTemplate starPrefab;  // one celebration star
  engine::Ref<engine::Image> _upperPanelImage;
  engine::Ref<engine::Transform> tossipTransform;  // the phone frame: the game's template goes under it
  engine::Ref<engine::GameObject> backButton;
  engine::Ref<engine::Camera> _mainCam;
  float _xMin = 0, _xMax = 0, _yMin = 0, _yMax = 0;  // world edges of the screen
  double _sessionStart = 0;                          // real seconds, when the reveal was asked for
  engine::AssetHandle _operationHandle;

  static void VictoryAnim();
  static void SpawnStar(engine::Vec3 starPos);
  static void SpawnStar(float x, float y, float z) { SpawnStar(engine::Vec3{x, y, z}); }
  void ChangeUpperPanelImage(std::shared_ptr<engine::Sprite> uSprite) override;
  void SetUpperPanelColor(engine::Color upperPanelColor) override;
  float GetUpperPanelImageHeight() const override;
  void SetBgColor(engine::Color bgColor) override;
  void SetBackButtonVisible(bool visible) override;
  void PlayVictory() override { VictoryAnim(); }
  void PlaceStar(engine::Vec3 position) override { SpawnStar(position); }
  float BannerStripPixels() const override;
  // On for this game only: the frame turns it off again when the game screen ends.
  void EnableMultiTouch();
  static void ShowBackButton();
  static void HideBackButton();
  void OnBackButtonClick();

  // "0_30", "30_60", "60_120" or "120_above" for a stay of `seconds`.
  static std::string PlayTimeBucket(double seconds);
  static std::string WithoutSpaces(std::string text);
  // The game template's address for a game name.
  static std::string TemplateAddress(const std::string& gameName) { return "/" + gameName + ".prefab"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadGame();
  void MeasureScreen();
  static engine::Ref<GameScreenHandler>& InstanceRef();
};
