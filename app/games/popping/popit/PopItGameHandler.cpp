/*
 * Runs the switch from one toy to another and keeps touches off while it lasts. Start wires the
 * tab toggles to ChangePopItToy, which blocks touches and grows the circle; at full size SwapToys
 * changes the toy, and RevealAfterAFrame shrinks the circle and lets touches through again. Tabs
 * and toys are matched by sibling index, so both parents must list their children in the same
 * order.
 */
#include "app/games/popping/popit/PopItGameHandler.h"

#include <memory>

#include "app/games/common/GameFrame.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"

namespace VidOvEzuzu::Common::Scripts {

using VedeZerEdodoz::CommonSound;
using VedeZerEdodoz::PluginManager;

engine::Ref<PopItGameHandler>& PopItGameHandler::InstanceRef() {
  static engine::Ref<PopItGameHandler> instance;
  return instance;
}

void PopItGameHandler::Awake() { InstanceRef() = this; }

void PopItGameHandler::OnDestroy() {
  for (auto& [toggle, id] : _listeners)
    if (toggle) toggle->onValueChanged.Remove(id);
  // Destroyed in mid-switch, the tween callbacks find self empty and return early, so the block on
  // touches has to be lifted here.
  if (_switching) BlockTouch(false);
  // A later handler may have taken the slot in its own Awake; only the holder clears it.
  if (InstanceRef().Get() == this) InstanceRef().Reset();
}

void PopItGameHandler::BlockTouch(bool on) {
  if (auto* facade = PluginManager::Instance()) facade->BlockTouch(on);
}

void PopItGameHandler::Start() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelBackground);
  if (_transitionPanel) _transitionPanel->SetLocalScale({0, 0, 0});
  GameFrame::RenderThroughMainCamera(_canvas.Get());
  if (_contentRect) {
    engine::Ref<PopItGameHandler> self(this);
    for (engine::Transform* child : _contentRect->children()) {
      // The first child counts as selected even without a toggle, which matches the ShowToy(0)
      // below.
      if (!_currentSelectedBtnRect) _currentSelectedBtnRect = child;
      auto* toggle = child->gameObject().GetComponent<engine::Toggle>();
      if (!toggle) continue;
      engine::Ref<engine::Transform> tab(child);
      _listeners.emplace_back(toggle, toggle->onValueChanged.Add([self, tab](bool on) {
        // The toggle also reports being switched off, and the tab that loses the selection must
        // not start a switch.
        if (on && self && tab) self->ChangePopItToy(*tab);
      }));
    }
  }
  ShowToy(0);
  if (auto* sounds = SoundManager::Instance()) sounds->PlayBgMusic(_popItBg);
}

void PopItGameHandler::ShowToy(int index) {
  if (!_toysParentTransform) return;
  int i = 0;
  for (engine::Transform* toy : _toysParentTransform->children()) toy->gameObject().SetActive(i++ == index);
}

int PopItGameHandler::CurrentToy() const {
  return _currentSelectedBtnRect ? _currentSelectedBtnRect->GetSiblingIndex() : 0;
}

void PopItGameHandler::ChangePopItToy(engine::Transform& tab) {
  // Read before the selection moves on the lines below: from tab 1 to tab 3 this gives current 1
  // and next 3. Read later, both would be 3 and no toy would change.
  const int current = CurrentToy();
  const int next = tab.GetSiblingIndex();
  _currentSelectedBtnRect = &tab;
  if (current == next) return;
  _switching = true;
  BlockTouch(true);
  if (auto* facade = PluginManager::Instance()) facade->PlaySound(CommonSound::ButtonClick);
  if (!_transitionPanel) {
    SwapToys(current, next);
    _switching = false;
    BlockTouch(false);
    return;
  }
  // The circle grows out of the chosen tab.
  _transitionPanel->SetPosition(tab.position());
  engine::Ref<PopItGameHandler> self(this);
  engine::tween::Scale(*_transitionPanel, _transitionScale, TRANSITION_NORMAL_DURATION)
      ->SetEase(engine::Ease::InQuad)
      ->OnComplete([self, current, next] {
        if (!self) return;
        self->SwapToys(current, next);
        self->StartRoutine(self->RevealAfterAFrame());
      });
}

void PopItGameHandler::SwapToys(int from, int to) {
  if (!_toysParentTransform) return;
  // Toys are switched off, not destroyed, so their counts survive; one hidden during its pause
  // before the flip starts that flip again in OnEnable.
  if (engine::Transform* old = _toysParentTransform->GetChild(from)) old->gameObject().SetActive(false);
  if (engine::Transform* toy = _toysParentTransform->GetChild(to)) toy->gameObject().SetActive(true);
}

engine::Routine PopItGameHandler::RevealAfterAFrame() {
  co_await engine::NextFrame();
  if (!_transitionPanel) co_return;
  engine::Ref<PopItGameHandler> self(this);
  engine::tween::Scale(*_transitionPanel, 1.0f, TRANSITION_NORMAL_DURATION)
      ->SetEase(engine::Ease::OutQuad)
      ->OnComplete([self] {
        if (!self) return;
        self->_switching = false;
        BlockTouch(false);
      });
}

void PopItGameHandler::PlayPopSound() {
  if (auto* facade = PluginManager::Instance()) facade->PlaySoundWithVariation(_popSound);
}

void PopItGameHandler::PlayFlipSound() {
  if (auto* facade = PluginManager::Instance()) facade->PlaySound(_flipSound);
}

}  // namespace VidOvEzuzu::Common::Scripts
