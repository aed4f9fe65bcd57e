#pragma once
// The game selection screen: wires its game buttons from "Category.json" (the middle
// list) and "Category_Bottom.json" (the bottom row), shows the sibling-app icons and the
// banner, returns to the home layer, and now and then asks for a rating after a game.
#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/CategoryButtons.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

class SelectionScreenHandler : public engine::Component {
 public:
  static inline const std::string CATEGORY_JSON_FILE = "Category.json";
  static inline const std::string CATEGORY_JSON_FILE_Bottom = "Category_Bottom.json";
  static inline const std::string kNativeCounterPref = "NativeCounterPref";
  static inline const std::string kRatedPref = "Rated";
  static constexpr int kReturnsPerPrompt = 3;
  static constexpr int kNativePromptsBeforeDialog = 3;

  // The first handler created; later ones do not replace it while it lives.
  static SelectionScreenHandler* instance() { return Instance().Get(); }
  // True from the moment a game screen is created until the rate-us logic has run.
  static inline bool LoadingFromGameScreen = false;
  // Returns from a game counted towards the next prompt (this run only).
  static inline std::uint8_t _rateUsCounter = 0;

  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<engine::Ref<engine::Button>> buttons;
  std::vector<engine::Ref<engine::Button>> buttons_bottom;
  std::vector<engine::Ref<engine::GameObject>> gpInterpotentialApps;
  std::vector<engine::Ref<engine::GameObject>> amazonInterpotentialApps;
  int nativeRateUsCounter = 0;

  void RateUsLogic();
  void OnBackButtonPress();
  // "Tossip", "Marlowby" or "Fennick".
  void OnMoreAppLinkClick(const std::string& appName);
  // The sibling app's page in the Android store, with this app's referral tag; empty for
  // any other name.
  static std::string SiblingAppStoreAddress(const std::string& appName);

  // Opens the game, as its tile does (the monkey's way back into the game it keeps to).
  void ChooseGame(const std::string& name);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadButtons();
  void OnGameButton(const CategoryButtons::ButtonData& d);
  void OnBottomButton(const CategoryButtons::ButtonData& d);
  void ShowBanner();
  static engine::Ref<SelectionScreenHandler>& Instance();

  engine::AssetHandle _operationHandle, _operationHandle_bottom;
};
