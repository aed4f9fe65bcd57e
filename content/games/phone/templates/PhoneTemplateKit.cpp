/*
 * Holds what both phone game templates share: loading sounds and pictures, scaling text and
 * borders to the panels' small units, setting up the panel canvases and giving keys their squash.
 */
#include "content/games/phone/templates/PhoneTemplateKit.h"

#include <cmath>

#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace content::templates::phone {

using namespace engine;

// Rounded to the nearest whole size and never below 1: 92 * 650 / 1920 = 31.1 gives 31.
int PanelFont(int designSize) { return std::max(1, static_cast<int>(std::lround(designSize * kPanelUnit))); }

std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

std::shared_ptr<Sprite> Picture(const std::string& address) { return content::ui::Picture(address); }

Canvas* PanelCanvas(Transform& parent, const std::string& name, int sortingOrder) {
  Canvas* canvas = content::ui::CanvasRoot(&parent, name, sortingOrder);
  if (auto* scaler = canvas->gameObject().GetComponent<CanvasScaler>()) {
    scaler->referenceResolution = {1080.0f * kPanelUnit, kPanelReferenceHeight};
    // 1 means match the height alone, so the 650 units fit the screen's height and only the
    // visible width varies.
    scaler->matchWidthOrHeight = 1;
  }
  return canvas;
}

Image* PanelBackdrop(Transform& parent, const std::string& name, const std::string& picture) {
  Image* panel = content::ui::Image(parent, name, {}, {}, picture);
  static_cast<RectTransform&>(panel->transform()).Stretch();
  return panel;
}

void Bouncy(Button& button) {
  Ref<Transform> key = &button.transform();
  // Its own punch only: a slide or a pulse on the same key keeps running.
  auto punch = std::make_shared<TweenHandle>();
  button.onClick.Add([key, punch] {
    if (!key) return;
    // Ending the old punch at its final state puts the key back to rest; without that, fast taps
    // would start the next punch from a squashed scale.
    if (*punch) (*punch)->Kill(true);
    *punch = tween::PunchScale(*key, {-0.12f, -0.12f, 0}, 0.3f, 6, 0.6f);
  });
}

void KeepBorders(Image& image, float unitsPerDesignUnit) {
  // The multiplier is the inverse, so 0.8 gives 1.25 and thinner borders; zero or less changes
  // nothing.
  if (unitsPerDesignUnit > 0) image.SetPixelsPerUnitMultiplier(1.0f / unitsPerDesignUnit);
}

}  // namespace content::templates::phone
