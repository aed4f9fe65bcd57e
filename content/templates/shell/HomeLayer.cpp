#include "content/templates/shell/HomeLayer.h"

#include <algorithm>
#include <string>

#include "app/shell/CurrentTimeScript.h"
#include "app/shell/HomeScreenAnimController.h"
#include "app/shell/ScaleFollower.h"
#include "app/shell/SelectionScreenPlayButton.h"
#include "app/shell/UiButtonClickHandler.h"
#include "content/templates/shell/ShellAssets.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/Text.h"

namespace content::templates::shell {

using namespace engine;

namespace {
// World layout of the phone, in units of the games camera (125 px each at 1080 x 1920).
constexpr Vec3 kPhoneAt{0, -0.2f, 0};
constexpr Vec3 kPlayAt{0, -0.6f, 0};   // from the phone's middle: on its glass, a little low
constexpr float kPlayRadius = 1.3f;    // the green disc, not its glow
constexpr float kClockY = 337;         // canvas units above the phone's middle
constexpr float kFacesY = -2.75f;      // from the phone's middle
constexpr float kFaceSize = 0.96f;     // world units
constexpr float kUnitsPerWorld = 125;  // canvas units per world unit at the reference size

SpriteRenderer* SpriteObject(const std::string& name, Transform* parent, const std::string& picture, Vec3 at,
                             int order) {
  auto* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite(Picture(picture));
  sr->SetSortingOrder(order);
  return sr;
}

void AddBackground(Transform& root, Camera& camera) {
  // The dusk sky covers the whole view whatever the screen's shape.
  auto* sr = SpriteObject("HomeBackground", &root, "", {0, 0, 1}, kHomeBackgroundOrder);
  sr->SetSprite(TextureSprite("HomeBackground.png", 62.5f));
  float cover = std::max(1.0f, camera.aspect() / (9.0f / 16.0f));
  sr->transform().SetLocalScale({cover, cover, 1});
}

// Three friendly faces peeking along the bottom of the phone's glass.
void AddFaces(Transform& phone) {
  const char* faces[] = {"AnimalFace_Cow.png", "AnimalFace_Cat.png", "AnimalFace_Duck.png"};
  for (int i = 0; i < 3; ++i) {
    Vec3 at{-1.45f + 1.45f * static_cast<float>(i), kFacesY, 0};
    auto* sr =
        SpriteObject(std::string("Face") + std::to_string(i + 1), &phone, faces[i], at, kPlayObjectOrder);
    float s = kFaceSize / 2.048f;  // the faces are 256 px pictures
    sr->transform().SetLocalScale({s, s, 1});
    tween::LocalMoveY(sr->transform(), at.y + 0.12f, 0.9f + 0.15f * static_cast<float>(i))
        ->SetLoops(-1, LoopType::Yoyo)
        ->SetEase(Ease::InOutSine);
  }
}

GameObject* AddPlayObject(Transform& phone) {
  auto* sr = SpriteObject("PlayButton", &phone, "PlayButton.png", kPlayAt, kPlayObjectOrder);
  GameObject& go = sr->gameObject();
  go.SetTag("Player");
  go.AddComponent<CircleCollider2D>()->SetRadius(kPlayRadius);
  go.AddComponent<SelectionScreenPlayButton>()->_playButtonClip = Sound("Chime.wav");
  // A gentle breathing pulse invites the tap.
  tween::Scale(go.transform(), Vec3{1.07f, 1.07f, 1}, 0.8f)
      ->SetLoops(-1, LoopType::Yoyo)
      ->SetEase(Ease::InOutSine);
  return &go;
}

void AddHomeCanvas(Transform& root, Camera& camera, Transform& phone) {
  Canvas* canvas = CameraCanvas(&root, "HomeCanvas", camera, kHomeCanvasOrder);
  canvas->gameObject().AddComponent<CanvasGroup>();
  // While the home layer shows, touches must not reach the selection screen beneath.
  auto* shield = ui::Image(canvas->transform(), "TouchShield", {}, {}, "", {0, 0, 0, 0});
  static_cast<RectTransform&>(shield->transform()).Stretch();

  // The phone's glass: its contents zoom with the phone sprite.
  RectTransform* glass = ui::Stretch(canvas->transform(), "PhoneUi");
  glass->gameObject().AddComponent<ScaleFollower>()->leader = &phone;
  // As large as fits on the glass (about 500 units wide), whatever the font's digits.
  Text* clock = ui::Label(*glass, "Clock", "", 150, {0, kPhoneAt.y * kUnitsPerWorld + kClockY}, {440, 180},
                          Color::White());
  clock->SetResizeTextForBestFit(true);
  clock->SetResizeTextMinSize(60);
  clock->SetResizeTextMaxSize(150);
  if (auto* shadow = SoftShadow::AddTo(clock->gameObject())) {
    shadow->color = {0.2f, 0.1f, 0.5f, 0.6f};
    shadow->size = 10;
    shadow->offsetDistance = 6;
  }
  clock->gameObject().AddComponent<CurrentTimeScript>();

  Button* settings =
      ui::Button(canvas->transform(), "SettingsButton", {-48, -48}, {190, 190}, "SettingsButton.png");
  ui::PinTo(static_cast<RectTransform*>(&settings->transform()), {1, 1});
  auto* handler = settings->gameObject().AddComponent<UiButtonClickHandler>();
  Ref<UiButtonClickHandler> h = handler;
  settings->onClick.Add([h] {
    if (h) h->OnClickSettingsButton();
  });
}
}  // namespace

HomeLayer BuildHomeLayer(Camera& camera) {
  HomeLayer out;
  auto* root = GameObject::Create("HomeScreen");
  out.root = root;
  AddBackground(root->transform(), camera);

  auto* phoneGo = GameObject::Create("Phone", &root->transform());
  phoneGo->transform().SetLocalPosition(kPhoneAt);
  SpriteObject("PhoneBody", &phoneGo->transform(), "PhoneBody.png", {}, kPhoneOrder);
  AddFaces(phoneGo->transform());
  AddPlayObject(phoneGo->transform());
  AddHomeCanvas(root->transform(), camera, phoneGo->transform());

  out.anim = root->AddComponent<HomeScreenAnimController>();
  out.anim->zoomTransform = &phoneGo->transform();
  out.anim->mainParent = &root->transform();
  return out;
}

}  // namespace content::templates::shell
