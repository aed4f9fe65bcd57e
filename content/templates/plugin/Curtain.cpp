#include <memory>

#include "app/plugin/scenes/SceneTransitionEventHandler.h"
#include "content/templates/plugin/PluginPanels.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace content::templates {

using namespace engine;
using namespace content::ui;

namespace {
constexpr float kAbove = 2100;   // curtain parked above the screen (open)
constexpr float kCloseTime = 0.6f, kOpenTime = 0.6f;

std::shared_ptr<AnimationClip> Slide(const char* name, float from, float to, float length) {
  auto clip = std::make_shared<AnimationClip>(name, length);
  clip->AddCurve("Curtain", AnimProperty::AnchoredPositionY, AnimationCurve({{0, from}, {length, to}}));
  return clip;
}

std::shared_ptr<const AnimatorController> CurtainController() {
  auto c = std::make_shared<AnimatorController>();
  // At start-up the curtain stays open but runs one closing pass's events by itself, so
  // the first reveal (after the splash) goes ahead.
  auto boot = std::make_shared<AnimationClip>("Boot", 0.1f);
  boot->AddCurve("Curtain", AnimProperty::AnchoredPositionY, AnimationCurve::Constant(kAbove));
  boot->AddEvent(0, "OnLoadingAnimationStart").AddEvent(0.05f, "HalfCloseAnimationDone").AddEvent(0.1f, "OnLoadingAnimationComplete");
  auto closing = Slide("Closing", kAbove, 0, kCloseTime);
  closing->AddEvent(0, "OnLoadingAnimationStart")
      .AddEvent(kCloseTime * 0.75f, "HalfCloseAnimationDone")
      .AddEvent(kCloseTime, "OnLoadingAnimationComplete");
  auto covered = Slide("Covered", 0, 0, 1);
  covered->SetLoop(true);
  auto open = Slide("Open", kAbove, kAbove, 1);
  open->SetLoop(true);
  c->AddState("Boot", boot);
  c->AddState("Open", open);
  c->AddState("Closing", closing);
  c->AddState("Covered", covered);
  c->AddState("Opening", Slide("Opening", 0, -kAbove, kOpenTime));
  c->SetEntryState("Boot");
  c->AddParameter("SceneEntry", AnimatorParameterType::Trigger);
  c->AddParameter("SceneExit", AnimatorParameterType::Trigger);
  c->AddExitTransition("Boot", "Open");
  c->AddExitTransition("Closing", "Covered");
  c->AddExitTransition("Opening", "Open");
  c->AddAnyStateTransition(AnimatorTransition{"Closing"}.When("SceneEntry"));
  // Opening starts from covered; a reveal asked for while the curtain is already open (or
  // a second reveal while it opens, which is waiting when it gets there) is used up in
  // place, so the curtain never slides twice.
  c->AddTransition("Covered", "Opening", "SceneExit");
  c->AddTransition("Open", "Open", "SceneExit");
  return c;
}
}  // namespace

GameObject* BuildCurtain(Transform& plugin) {
  // Its own canvas, drawn above everything, so the curtain covers scenes and panels alike.
  Canvas* canvas = CanvasRoot(&plugin, "Transition", 1000);
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  Transform& root = canvas->transform();
  auto* curtain = Image(root, "Curtain", {0, kAbove}, {1300, 2200});
  curtain->SetColor({0.62f, 0.47f, 0.96f, 1});
  curtain->SetRaycastTarget(false);
  Image(curtain->transform(), "Glow", {0, 0}, {1300, 1300}, "PlayButton.png", {1, 1, 1, 0.18f})->SetRaycastTarget(false);
  Image(curtain->transform(), "BigStar", {0, 60}, {420, 420}, "Star.png")->SetRaycastTarget(false);
  const Vec2 small[] = {{-380, 620}, {360, 700}, {-300, -560}, {420, -480}, {0, -760}};
  for (Vec2 at : small) Image(curtain->transform(), "Star", at, {130, 130}, "Star.png", {1, 1, 1, 0.85f})->SetRaycastTarget(false);
  Label(curtain->transform(), "Name", "Bramlet Wendrix", 88, {0, -260}, {1000, 130}, Color::White());
  auto* animator = canvas->gameObject().AddComponent<Animator>();
  animator->SetController(CurtainController());
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  canvas->gameObject().AddComponent<VedeZerEdodoz::SceneTransitionEventHandler>();
  canvas->gameObject().AddComponent<VedeZerEdodoz::SceneTransitionAnimHandler>();
  return &canvas->gameObject();
}

}  // namespace content::templates
