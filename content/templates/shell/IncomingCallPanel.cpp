/*
 * Builds the incoming call in two parts: a panel with a halo, the caller's face and two handsets,
 * parked at kHiddenY, and a separate object whose ReceivedCallingManager is handed those pieces.
 * The handsets call straight into that component. The sounds and the animals' faces are fetched by
 * a function stored in loadCall, not while the panel is built.
 */
#include "content/templates/shell/IncomingCallPanel.h"

#include "app/shell/ReceivedCallingManager.h"
#include "content/data/AnimalList.h"
#include "content/templates/shell/ShellAssets.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content::templates::shell {

using namespace engine;

namespace {
constexpr Vec2 kPanelSize{1000, 620};  // fits below the bottom edge when hidden (y -650)
// The handsets mirror each other about the middle: at x -270 and 270 and 240 wide, they leave 300
// units between them and 110 to each side of the panel.
constexpr float kHandsetX = 270, kHandsetY = -175, kHandsetSize = 240;

void Bind(engine::Button* button, Ref<ReceivedCallingManager> call,
          void (ReceivedCallingManager::*action)()) {
  // The Ref is tested at each click, so a tap after the component has gone does nothing.
  button->onClick.Add([call, action] {
    if (call) (call.Get()->*action)();
  });
}
}  // namespace

ReceivedCallingManager* BuildIncomingCallPanel(Transform& canvas) {
  engine::Image* panel = ui::Panel(canvas, "IncomingCall", kPanelSize, {0, ReceivedCallingManager::kHiddenY});
  auto* rect = ui::PinTo(panel->rectTransform(), {0.5f, 0});
  panel->SetColor({1, 0.96f, 1, 1});

  // Made before the face and the handsets, so it is drawn behind them.
  engine::Image* halo = ui::Image(rect->transform(), "CallerHalo", {0, 120}, {380, 380}, "CallerHalo.png");
  halo->SetRaycastTarget(false);
  // The halo throbs like a ringing phone.
  tween::Scale(halo->transform(), Vec3{1.08f, 1.08f, 1}, 0.35f)
      ->SetLoops(-1, LoopType::Yoyo)
      ->SetEase(Ease::InOutSine);
  engine::Image* face =
      ui::Image(rect->transform(), "AnimalFace", {0, 120}, {290, 290}, "AnimalFace_Cow.png");
  face->SetRaycastTarget(false);

  engine::Button* answer = ui::Button(rect->transform(), "AnswerCall", {-kHandsetX, kHandsetY},
                                      {kHandsetSize, kHandsetSize}, "CallAnswer.png");
  engine::Button* hangUp = ui::Button(rect->transform(), "EndCall", {kHandsetX, kHandsetY},
                                      {kHandsetSize, kHandsetSize}, "CallHangUp.png");

  auto* go = GameObject::Create("ReceivedCallingManager", &canvas, true);
  auto* call = go->AddComponent<ReceivedCallingManager>();
  // One pass fills both lists, so an index means the same animal in animalSounds and animalFaces;
  // keep the two calls together.
  call->loadCall = [](ReceivedCallingManager& c) {
    c.callStartSound = Sound("CallStart.wav");
    c.callReceivedSound = Sound("Ringtone.wav");
    c.callEndSound = Sound("CallEnd.wav");
    for (const auto& animal : content::data::Animals()) {
      c.animalSounds.push_back(Sound(content::data::AnimalVoiceAddress(animal)));
      c.animalFaces.push_back(Picture(content::data::AnimalFaceAddress(animal)));
    }
  };
  call->content_receivedCall = rect;
  call->animalFace_receivedCall = face;
  call->endCallRecieverTransform = static_cast<RectTransform*>(&hangUp->transform());
  call->receiveCallRecieverTransform = &answer->transform();
  Ref<ReceivedCallingManager> ref = call;
  Bind(answer, ref, &ReceivedCallingManager::OnClick_Recieve_ReceivedCall);
  Bind(hangUp, ref, &ReceivedCallingManager::OnClick_End_ReceivedCall);
  return call;
}

}  // namespace content::templates::shell
