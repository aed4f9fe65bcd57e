#pragma once
// The spinner game: one spinner in the middle and a row of buttons that choose its look.
// Choosing another look covers the screen with a growing circle, swaps the spinner's
// picture and the whole colour theme behind it (stopping the spin), and lets the circle
// shrink back to a disc behind the spinner. Touches are blocked while the circle moves.
#include <memory>
#include <string>
#include <vector>

#include "app/games/fidget/BackgroundData.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Image;
class SpriteRenderer;
}  // namespace engine

class FidgetSpinnerManager : public engine::Component {
 public:
  static constexpr float scalingMaxSize = 60;  // the circle covers the screen
  static constexpr float scalingMinSize = 1;   // the disc behind the spinner
  static constexpr float timingForScaling = 0.5f;  // seconds

  // Set in the template.
  engine::Ref<engine::Canvas> _canvas;
  engine::ObjectTemplate _spinnerSprite;
  std::vector<std::shared_ptr<engine::Sprite>> allSprites;  // spinner looks, by button
  std::vector<std::vector<engine::Vec2>> allOutlines;       // their inked outlines (OutlinedSpriteRenderer)
  std::vector<BackgroundData> _backgroundData;              // themes, by button
  std::vector<engine::Ref<engine::Image>> _iconBackground;  // the buttons' backgrounds
  std::shared_ptr<engine::Sprite> highlighter;              // the chosen button's background
  engine::Ref<engine::Image> transitionpanelImg;            // the circle's picture
  engine::Ref<engine::Transform> _transitionPanel;          // the circle
  std::vector<engine::Color> _transitionPanelColor;         // circle colour, by button
  engine::Ref<engine::Image> _bottomPanelBackground;
  engine::Ref<engine::SpriteRenderer> background;
  std::shared_ptr<const engine::audio::AudioClip> spinnerChangingSound;

  std::string TypeName() const override { return "FidgetSpinnerManager"; }

  void ChangeTheSpinner(int n);
  void ChangeTheBackground(int n);

  engine::GameObject* spinnerInstance() const { return spinner.Get(); }
  int selected() const { return prevSelected; }
  bool IsChanging() const { return _changing; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Change(int n);
  void ShowSpinnerLook(int n);
  static void BlockTouch(bool on);

  engine::Ref<engine::GameObject> spinner;
  int prevSelected = 0;
  bool _changing = false;
};
