#include "app/plugin/panels/CommonCanvasHandler.h"

#include <cmath>

#include "app/plugin/PluginManager.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace VedeZerEdodoz {

engine::Ref<CommonCanvasHandler>& CommonCanvasHandler::InstanceRef() {
  static engine::Ref<CommonCanvasHandler> instance;
  return instance;
}

void CommonCanvasHandler::Start() {
  if (backgroundPanel) backgroundPanel->SetActive(false);
  FollowMainCamera();
  _sceneLoadedListener = engine::World::Current().sceneLoaded.Add([self = engine::Ref<CommonCanvasHandler>(this)](
                                                                      engine::Scene&) {
    if (self) self->FollowMainCamera();
  });
}

void CommonCanvasHandler::OnDestroy() {
  if (auto* w = engine::World::CurrentOrNull()) w->sceneLoaded.Remove(_sceneLoadedListener);
}

// The canvas renders through each new scene's main camera.
void CommonCanvasHandler::FollowMainCamera() {
  if (commonCanvas) commonCanvas->SetWorldCamera(engine::Camera::main());
}

void CommonCanvasHandler::InitPanel(engine::GameObject& targetPanel) {
  const auto& hide = _visibilityStates[static_cast<int>(PanelVisibility::Hide)];
  if (auto* image = targetPanel.GetComponent<engine::Image>()) image->SetColor(hide.PanelColor);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&targetPanel.transform()))
    rt->SetAnchoredPosition(hide.EndPos.xy());
}

void CommonCanvasHandler::SetVisibility(PanelVisibility panelVisibility, engine::GameObject& targetPanel) {
  const auto& s = _visibilityStates[static_cast<int>(panelVisibility)];
  const auto& o = _visibilityStates[1 - static_cast<int>(panelVisibility)];
  auto* rt = dynamic_cast<engine::RectTransform*>(&targetPanel.transform());
  if (!rt) return;
  // Already there (compared in world units, as the canvas sits on the camera's axis).
  if (std::fabs(targetPanel.transform().position().y - s.EndPos.y) < 0.1f) return;

  auto* facade = PluginManager::Instance();
  if (facade) facade->BlockTouch(true);
  targetPanel.SetActive(true);
  engine::Image* background = backgroundPanel ? backgroundPanel->GetComponent<engine::Image>() : nullptr;
  if (backgroundPanel) backgroundPanel->SetActive(true);
  if (background) background->SetColor(o.PanelColor);
  rt->SetAnchoredPosition(s.StartPos.xy());

  bool hiding = panelVisibility == PanelVisibility::Hide;
  engine::Ref<engine::GameObject> panel = &targetPanel;
  engine::Ref<engine::GameObject> bg = backgroundPanel;
  auto move = engine::tween::AnchorPos(*rt, s.EndPos.xy(), AnimDuration)
                  ->SetEase(hiding ? engine::Ease::InBack : engine::Ease::OutBack);
  if (hiding)
    move->OnComplete([panel, bg] {
      if (bg) bg->SetActive(false);
      if (panel) panel->SetActive(false);
    });
  auto seq = engine::tween::Sequence();
  seq->Append(move);
  if (background) seq->Join(engine::ui::ColorTo(*background, s.PanelColor, AnimDuration));
  seq->OnComplete([] {
    if (auto* f = PluginManager::Instance()) f->BlockTouch(false);
  });
}

}  // namespace VedeZerEdodoz
