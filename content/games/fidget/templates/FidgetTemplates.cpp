/*
 * Builds the object tree of the fidget spinner game and registers it as a template in the run-time
 * catalogue. BuildFidgetSpinner makes the root with its manager, then the background, the delayed
 * stars and the button canvas, and wires each part into the manager's fields. The spinner is not
 * placed in the tree here: the manager receives it as a template of its own, built by
 * BuildSpinner. Pictures, outlines, colours and buttons are all stored by spinner index, so their
 * lists must keep the order of kSpinnerLooks.
 */
#include "app/games/fidget/Fidget_Spinner_Movement.h"
#include "app/games/fidget/FidgetSpinnerManager.h"
#include "app/games/fidget/OutlinedSpriteRenderer.h"
#include "app/games/fidget/PlayNextPart.h"
#include "content/games/fidget/FidgetGames.h"
#include "content/games/fidget/SpinnerLooks.h"
#include "content/games/fidget/SpinnerShape.h"
#include "content/templates/GameTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace content::games::fidget {

namespace {

using namespace engine;
namespace kit = content::ui;

constexpr float kSpinnerY = 0.7f;     // the middle of the play area, world units
constexpr float kSpinnerScale = 1.15f;  // 640 pixels make 5.1 units; about 5.9 on screen
constexpr float kPanelHeight = 300;   // canvas units
constexpr float kButtonSize = 220;
// Leaves 30 units between buttons; four of them make a row 1000 units long, which fits the 1056
// units of the bottom panel on a canvas 1080 wide.
constexpr float kButtonPitch = 250;
constexpr float kCircleSize = 160;    // hidden behind the bottom panel at rest

// Splits 0xRRGGBB into opaque 0..1 channels: 0x4DB5E8 gives about 0.30, 0.71, 0.91.
Color Colour(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  // A missing clip is only logged; the null goes into the caller's field and the rest of the
  // template is still built.
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

std::vector<Vec2> Outline(const SpinnerLook& look) {
  std::vector<Vec2> corners;
  for (ShapePoint p : SpinnerOutline(look)) corners.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
  return corners;
}

GameObject* BuildSpinner(Transform* parent) {
  GameObject* spinner = GameObject::Create("Spinner", parent);
  spinner->transform().SetLocalPosition({0, kSpinnerY, 0});
  spinner->transform().SetLocalScale({kSpinnerScale, kSpinnerScale, 1});
  spinner->AddComponent<OutlinedSpriteRenderer>()->SetSprite(kit::Picture(SpinnerAddress(0)), Outline(kSpinnerLooks[0]));
  // Just under half the picture's width, which is 640 / 125 / 2 = 2.56 units before the object's
  // scale.
  spinner->AddComponent<CircleCollider2D>()->SetRadius(2.5f);
  // Two sources, so that the starting sound and the humming loop can play at the same time.
  auto* hum = spinner->AddComponent<AudioSource>();
  auto* start = spinner->AddComponent<AudioSource>();
  auto* movement = spinner->AddComponent<Fidget_Spinner_Movement>();
  movement->_continousRotationSounds = {Sound("SpinnerHum_0.wav"), Sound("SpinnerHum_1.wav")};
  movement->_tapForMove = Sound("SpinnerFlick.wav");
  movement->_forOpppositeDirection = Sound("SpinnerReverse.wav");
  movement->_spinnerAudio = hum;
  movement->_startingAudio = start;
  return spinner;
}

// Little stars drifting up behind the spinner; switched on once the game is under way.
GameObject* BuildTwinkles(Transform& parent) {
  GameObject* go = GameObject::Create("Twinkles", &parent);
  go->transform().SetLocalPosition({0, -5, 0});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.looping = true;
  // Two stars a second living 4 to 6 seconds average about ten alive, so the cap trims only the
  // peaks.
  ps->main.maxParticles = 10;
  ps->main.startLifetime = ParticleCurve::Between(4, 6);
  ps->main.startSpeed = ParticleCurve::Between(0.6f, 1.2f);
  ps->main.startSize = ParticleCurve::Between(0.25f, 0.5f);
  ps->main.startRotation = ParticleCurve::Between(0, 360);
  ps->main.startColor = ParticleGradient::Between(Color{1, 1, 1, 0.9f}, Color{1, 0.95f, 0.6f, 0.9f});
  ps->emission.rateOverTime = 2;
  ps->shape.shapeType = ParticleShapeType::Box;
  // As wide as the spinner: the window redraws one box round all that moved, so stars out
  // to the screen's edges would widen the turning spinner's box to the whole width.
  ps->shape.scale = {5.5f, 0.5f, 1};
  ps->shape.rotation = {-90, 0, 0};
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = ParticleGradient::Over(Color::White(), Color{1, 1, 1, 0});
  // Without the picture the particle system simply keeps the texture it has.
  if (auto star = kit::Picture("Star.png")) ps->SetTexture(star->texture);
  ps->SetSortingOrder(-15);
  // Built inactive; PlayNextPart is given this object together with its delay.
  go->SetActive(false);
  return go;
}

void BuildButtons(RectTransform& panel, FidgetSpinnerManager& manager) {
  RectTransform* row = kit::Rect(panel, "SpinnerButtons", {0, 0}, {4 * kButtonPitch, kButtonSize});
  // The click handler tests this reference before using it, so a click does nothing once the
  // reference is empty.
  Ref<FidgetSpinnerManager> target = &manager;
  for (int i = 0; i < kSpinnerCount; ++i) {
    // The offsets centre four buttons on the row: -375, -125, 125 and 375. Both the 1.5 here and
    // the 4 in the row's width assume four spinners. Every button starts with the first theme's
    // tile.
    engine::Button* button = kit::Button(*row, std::string(kSpinnerLooks[i].name) + "Button",
                                         {(i - 1.5f) * kButtonPitch, 0}, {kButtonSize, kButtonSize},
                                         SpinnerButtonAddress(0));
    button->onClick.Add([target, i] {
      if (target) target->ChangeTheSpinner(i);
    });
    manager._iconBackground.push_back(button->GetComponent<engine::Image>());
    engine::Image* icon = kit::Image(button->transform(), "Icon", {0, 4}, {170, 170}, SpinnerAddress(i));
    // Lets a tap on the icon reach the button beneath it.
    icon->SetRaycastTarget(false);
  }
}

void BuildThemes(FidgetSpinnerManager& manager) {
  for (int i = 0; i < kSpinnerCount; ++i) {
    manager.allSprites.push_back(kit::Picture(SpinnerAddress(i)));
    // Each outline belongs to the sprite at the same index. A six-lobed picture drawn through a
    // three-lobed outline would lose parts of its lobes.
    manager.allOutlines.push_back(Outline(kSpinnerLooks[i]));
    // Filled by position: upper panel, background, bottom panel, button. All four come from the
    // same call, so the compiler would not notice two of them swapped.
    manager._backgroundData.push_back({kit::Picture(SpinnerUpperPanelAddress(i)),
                                       kit::Picture(SpinnerBackgroundAddress(i)),
                                       kit::Picture(SpinnerBottomPanelAddress(i)), kit::Picture(SpinnerButtonAddress(i))});
    manager._transitionPanelColor.push_back(Colour(kSpinnerLooks[i].circle));
  }
  manager.highlighter = kit::Picture("SpinnerHighlighter.png");
}

GameObject* BuildFidgetSpinner(Transform* parent) {
  GameObject* root = GameObject::Create("FidgetSpinner", parent);
  auto* manager = root->AddComponent<FidgetSpinnerManager>();
  manager->_spinnerSprite = ObjectTemplate{"/Spinner.prefab", BuildSpinner};

  GameObject* bg = GameObject::Create("Background", &root->transform());
  // The 270 x 480 picture is 2.16 x 3.84 units, so this scale makes it about 10.4 x 18.4, more
  // than the 15.36 units the camera shows in height.
  bg->transform().SetLocalScale({4.8f, 4.8f, 1});
  auto* bgLook = bg->AddComponent<SpriteRenderer>();
  bgLook->SetSprite(kit::Picture(SpinnerBackgroundAddress(0)));
  bgLook->SetSortingOrder(-20);
  manager->background = bgLook;

  auto* next = root->AddComponent<PlayNextPart>();
  next->objNext = BuildTwinkles(root->transform());
  next->delaySecond = 1.5f;

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "ButtonCanvas", 20);
  manager->_canvas = canvas;
  RectTransform* holder = kit::Rect(canvas->transform(), "BottomArea", {0, 0}, {1080, kPanelHeight});
  holder->SetAnchors({0, 0}, {1, 0});
  holder->SetPivot({0.5f, 0});
  // With the anchors on both bottom corners, the width is relative to the parent's: -24 leaves a
  // margin of 12 on each side. It replaces the fixed width given at creation.
  holder->SetSizeDelta({-24, kPanelHeight});
  holder->SetAnchoredPosition({0, 8});
  // The circle rises from behind the bottom panel and covers everything else.
  engine::Image* circle =
      kit::Image(*holder, "TransitionCircle", {0, 0}, {kCircleSize, kCircleSize}, "SpinnerCircle.png");
  circle->SetRaycastTarget(false);
  circle->SetColor(Colour(kSpinnerLooks[0].circle));
  // Zero size keeps the circle out of sight until it is scaled up.
  circle->transform().SetLocalScale({0, 0, 1});
  manager->_transitionPanel = &circle->transform();
  manager->transitionpanelImg = circle;
  // Created after the circle, so that as the later sibling it is drawn over it.
  engine::Image* panel = kit::Image(*holder, "BottomPanel", {0, kPanelHeight / 2}, {1056, kPanelHeight},
                                    SpinnerBottomPanelAddress(0));
  static_cast<RectTransform&>(panel->transform()).Stretch();
  // Slicing keeps the picture's 60-pixel borders unstretched while its middle fills the wide
  // panel.
  panel->SetType(engine::Image::Type::Sliced);
  manager->_bottomPanelBackground = panel;

  BuildButtons(static_cast<RectTransform&>(panel->transform()), *manager);
  BuildThemes(*manager);
  // Needs both calls above: BuildButtons fills the list of button backgrounds and BuildThemes
  // loads the highlighter. Spinner 0 is the one shown first, so its button starts highlighted.
  manager->_iconBackground[0]->SetSprite(manager->highlighter);
  manager->spinnerChangingSound = Sound("SpinnerSwap.wav");
  return root;
}

}  // namespace

void RegisterTemplates(engine::AssetCatalog& catalog) {
  templates::RegisterGameTemplate(catalog, kFidgetSpinner, BuildFidgetSpinner);
}

}  // namespace content::games::fidget
