/*
 * Slides panels in and out over one shared background, using the start position, end position and
 * colour in _visibilityStates. SetVisibility records which panels are shown, blocks touches and
 * starts a sequence; when that ends, Settled lowers the count of moving panels and unblocks
 * touches at zero. The canvas also takes the main camera again after each scene load.
 */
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
  // The world may already be gone when this component is destroyed.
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
  // The opposite state gives the colour the background fades from: clear for Show, 0.75 black for
  // Hide.
  const auto& o = _visibilityStates[1 - static_cast<int>(panelVisibility)];
  auto* rt = dynamic_cast<engine::RectTransform*>(&targetPanel.transform());
  if (!rt) return;
  // Already there (compared in world units, as the canvas sits on the camera's axis).
  if (std::fabs(targetPanel.transform().position().y - s.EndPos.y) < 0.1f) return;

  auto* facade = PluginManager::Instance();
  if (facade) facade->BlockTouch(true);
  bool hiding = panelVisibility == PanelVisibility::Hide;
  // Removing the panel first keeps it from being listed twice, and clears out panels that no
  // longer exist.
  std::erase_if(_shown, [&](const engine::Ref<engine::GameObject>& p) { return !p || p.Get() == &targetPanel; });
  if (!hiding) _shown.emplace_back(&targetPanel);
  // Another panel still shown keeps the dim as it is.
  bool dimStays = hiding && !_shown.empty();

  targetPanel.SetActive(true);
  engine::Image* background = backgroundPanel ? backgroundPanel->GetComponent<engine::Image>() : nullptr;
  if (backgroundPanel) backgroundPanel->SetActive(true);
  // The list already holds this panel, so more than one entry means another had darkened the
  // background. Resetting the colour to clear would then make it flash.
  bool dimmedAlready = !hiding && _shown.size() > 1;
  if (background && !dimStays && !dimmedAlready) background->SetColor(o.PanelColor);
  rt->SetAnchoredPosition(s.StartPos.xy());

  engine::Ref<CommonCanvasHandler> self(this);
  engine::Ref<engine::GameObject> panel = &targetPanel;
  engine::Ref<engine::GameObject> bg = backgroundPanel;
  auto move = engine::tween::AnchorPos(*rt, s.EndPos.xy(), AnimDuration)
                  ->SetEase(hiding ? engine::Ease::InBack : engine::Ease::OutBack);
  if (hiding)
    move->OnComplete([self, panel, bg] {
      // The list is checked again at the end because another panel may have been shown during the
      // half second of the slide.
      if (bg && self && self->_shown.empty()) bg->SetActive(false);
      if (panel) panel->SetActive(false);
    });
  // Each sequence started adds one, and its Settled call takes one away. When the gate leaves as
  // the settings arrive, the count goes 2, 1, 0, and touches return only at 0.
  ++_moving;
  auto seq = engine::tween::Sequence();
  seq->Append(move);
  if (background && !dimStays) seq->Join(engine::ui::ColorTo(*background, s.PanelColor, AnimDuration));
  seq->OnComplete([self] {
    if (self) self->Settled();
  });
}

void CommonCanvasHandler::Settled() {
  if (--_moving > 0) return;
  _moving = 0;
  if (auto* f = PluginManager::Instance()) f->BlockTouch(false);
}

}  // namespace VedeZerEdodoz
