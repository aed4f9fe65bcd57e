/*
 * Builds the frame shown around a game: a coloured bar with a clock along the top, a back button
 * over it, and an empty object under which the game can be placed. BuildGameFrame stores these in
 * the GameScreenHandler and also gives it a template that makes celebration stars through
 * BuildVictoryStar. The back button's click goes to the handler through a Ref.
 */
#include "content/templates/shell/GameFrame.h"

#include "app/shell/CurrentTimeScript.h"
#include "app/shell/GameScreenHandler.h"
#include "app/shell/VictoryStar.h"
#include "content/templates/shell/ShellAssets.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::templates::shell {

using namespace engine;

namespace {
constexpr float kUpperPanelHeight = 210;  // canvas units; the top 60 lie above the screen
// Of the 210 units, 150 remain on screen. The clock's offset also comes from this value: -60 / 2 -
// 14 = -44, which puts the 96-high label 101 to 197 below the panel's top, inside the visible 60
// to 210.
constexpr float kUpperPanelLift = 60;
constexpr Color kUpperPanelColor{0.62f, 0.47f, 0.96f, 1};
constexpr float kStarScale = 0.75f;
}  // namespace

GameObject* BuildVictoryStar(Transform* parent) {
  auto* go = GameObject::Create("VictoryStar", parent);
  go->transform().SetLocalScale({kStarScale, kStarScale, 1});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite(Picture("Star.png"));
  sr->SetSortingLayerName(kFrameLayer);
  sr->SetSortingOrder(kStarOrder);
  go->AddComponent<VictoryStar>();
  return go;
}

void BuildGameFrame(Camera& camera, GameScreenHandler& handler) {
  auto* tossip = GameObject::Create("Tossip");
  handler.tossipTransform = &tossip->transform();
  // No star is made here; the template keeps the function, so stars are created only when it is
  // instantiated.
  handler.starPrefab = ObjectTemplate{"/VictoryStar.prefab", BuildVictoryStar};

  Canvas* canvas = CameraCanvas(nullptr, "GameFrame", camera, kFrameCanvasOrder, kFrameLayer);
  engine::Image* upper = ui::Panel(canvas->transform(), "UpperPanel", {0, kUpperPanelHeight});
  auto& rect = static_cast<RectTransform&>(upper->transform());
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, kUpperPanelLift});
  upper->SetColor(kUpperPanelColor);
  handler._upperPanelImage = upper;
  // Inside the panel's visible band, whatever the font's digits.
  Text* clock = ui::Label(rect, "Clock", "", 68, {0, -kUpperPanelLift / 2 - 14}, {360, 96}, Color::White());
  clock->SetResizeTextForBestFit(true);
  clock->SetResizeTextMinSize(40);
  clock->SetResizeTextMaxSize(68);
  clock->gameObject().AddComponent<CurrentTimeScript>();

  // Created after the upper panel on the same canvas, so it draws in front of the bar it overlaps.
  engine::Button* back =
      ui::Button(canvas->transform(), "BackButton", {28, -14}, {150, 150}, "BackButton.png");
  ui::PinTo(static_cast<RectTransform*>(&back->transform()), {0, 1});
  Ref<GameScreenHandler> h = &handler;
  back->onClick.Add([h] {
    if (h) h->OnBackButtonClick();
  });
  handler.backButton = &back->gameObject();
}

}  // namespace content::templates::shell
