/*
 * Gives the puzzle templates their shared lookups and touches: sounds and pictures by address, a
 * background colour, and a squash on button clicks.
 */
#include "content/games/puzzles/templates/PuzzlesTemplateKit.h"

#include "app/games/puzzles/PuzzleBackground.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace content::templates::puzzles {

using namespace engine;

// A missing clip is logged and returned as null, so building carries on and the caller may store
// an empty sound.
std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

std::shared_ptr<Sprite> Picture(const std::string& address) { return content::ui::Picture(address); }

// Reads red, green and blue from the top down: 0xDDF6EA becomes 221, 246, 234. Bits above the
// lowest 24 are ignored.
Color FromRgb(std::uint32_t rgb) {
  return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void Background(GameObject& root, std::uint32_t rgb) {
  root.AddComponent<PuzzleBackground>()->colour = FromRgb(rgb);
}

void Bouncy(Button& button) {
  Ref<Transform> key = &button.transform();
  auto punch = std::make_shared<TweenHandle>();
  button.onClick.Add([key, punch] {
    if (!key) return;
    // The handle is shared between clicks so that an earlier punch is ended before the next
    // begins; otherwise quick taps would have two running on one scale.
    if (*punch) (*punch)->Kill(true);
    *punch = tween::PunchScale(*key, {-0.12f, -0.12f, 0}, 0.3f, 6, 0.6f);
  });
}

}  // namespace content::templates::puzzles
