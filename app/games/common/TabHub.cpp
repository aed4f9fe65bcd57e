#include "app/games/common/TabHub.h"

#include <memory>

#include "app/plugin/PluginManager.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"

using VedeZerEdodoz::CommonSound;
using VedeZerEdodoz::PluginManager;

engine::GameObject* TabHub::CurrentContent() const {
  if (!_contentParent || _contentParent->childCount() == 0) return nullptr;
  return &_contentParent->GetChild(0)->gameObject();
}

// The index counts only active children with a toggle, so it matches the place in _toggles and not
// the sibling number: with the first child inactive, the second is tab 0. _toggles and
// _toggleListeners grow together, which lets OnDestroy pair them by position.
void TabHub::BindToggles(engine::Transform& row) {
  int firstOn = -1;
  for (engine::Transform* child : row.children()) {
    if (!child->gameObject().activeSelf()) continue;
    auto* toggle = child->gameObject().GetComponent<engine::Toggle>();
    if (!toggle) continue;
    int index = static_cast<int>(_toggles.size());
    if (firstOn < 0 && toggle->isOn()) firstOn = index;
    _toggles.emplace_back(toggle);
    engine::Ref<TabHub> self(this);
    engine::Ref<engine::Transform> tab(child);
    // Turning off is ignored, since only the toggle that comes on is a choice. The name is read at
    // the time of the call, so a tab renamed after binding loads by its new name.
    _toggleListeners.push_back(toggle->onValueChanged.Add([self, tab, index](bool on) {
      if (!on || !self || !tab) return;
      self->Choose(index, tab->gameObject().name(), tab.Get());
    }));
  }
  _current = firstOn < 0 ? 0 : firstOn;
}

// Null for an index without a toggle: _current starts at 0 and SetCurrentTab takes any number, so
// a tab index need not have one.
engine::Toggle* TabHub::TabToggle(int index) const {
  if (index < 0 || index >= static_cast<int>(_toggles.size())) return nullptr;
  return _toggles[static_cast<size_t>(index)].Get();
}

void TabHub::Choose(int index, const std::string& templateName, engine::Transform* tab) {
  // A choice made during a transition is dropped, not queued.
  if (index == _current || _switching) return;
  int previous = _current;
  _current = index;
  _switching = true;
  BlockTouch(true);
  if (auto* facade = PluginManager::Instance()) facade->PlaySound(CommonSound::ButtonClick);
  if (tab && _transitionPanel) _transitionPanel->SetPosition(tab->position());
  OnTabChosen(index);
  StartRoutine(Switch(index, previous, templateName));
}

engine::Routine TabHub::Switch(int index, int previous, std::string templateName) {
  if (_transitionPanel) co_await Grow(*_transitionPanel);
  if (!IsShowing(templateName)) {
    _loading = LoadTemplate(templateName);
    co_await engine::WaitFor(_loading);
    auto found = _loading.Result<engine::ObjectTemplate>();
    // The template is wanted only to build the game; the catalogue need not keep it.
    _loading.Release();
    engine::GameObject* content = nullptr;
    if (found && found->build && _contentParent) {
      if (engine::GameObject* old = CurrentContent()) {
        // Out of the way at once (the new game becomes the first child), freed at the end
        // of the frame like any destroyed object, so nothing running on it is cut short.
        old->SetActive(false);
        old->transform().SetParent(nullptr);
        engine::Destroy(old);
      }
      content = found->Instantiate(_contentParent.Get());
    }
    if (!content) {
      engine::Log::Error("Tab hub: could not load " + templateName + "; the game on show stays");
      _current = previous;
      if (auto* toggle = TabToggle(previous)) toggle->SetIsOnWithoutNotify(true);
      if (auto* toggle = TabToggle(index)) toggle->SetIsOnWithoutNotify(false);
      OnTabFailed(index, templateName);
    } else {
      co_await OnContentPlaced(index, content);
    }
  }
  co_await Shrink();
  _switching = false;
  BlockTouch(false);
  OnTabRevealed(_current);
  OnTabShown.Invoke(_current);
}

engine::Routine TabHub::Grow(engine::Transform& circle) {
  // The flag is shared because the tween's callback and the wait each hold it, and either may
  // outlive the other.
  auto grown = std::make_shared<bool>(false);
  engine::tween::Scale(circle, _transitionScale, growDuration)->SetEase(growEase)->OnComplete([grown] {
    *grown = true;
  });
  // A tween killed by the frame (the child pressed back) never completes: the routine
  // then waits until the hub goes away with its scene. The wait is a named object: GCC 12
  // destroys the captures of a lambda written inside a co_await expression twice.
  engine::WaitUntil wait([grown] { return *grown; });
  co_await wait;
}

engine::Routine TabHub::Shrink() {
  if (!_transitionPanel) co_return;
  auto shrunk = std::make_shared<bool>(false);
  engine::tween::Scale(*_transitionPanel, restScale, shrinkDuration)->SetEase(shrinkEase)->OnComplete([shrunk] {
    *shrunk = true;
  });
  engine::WaitUntil wait([shrunk] { return *shrunk; });
  co_await wait;
}

engine::Routine TabHub::OnContentPlaced(int, engine::GameObject*) { co_return; }

bool TabHub::IsShowing(const std::string& templateName) const {
  engine::GameObject* content = CurrentContent();
  return content && content->name() == templateName;
}

engine::AssetHandle TabHub::LoadTemplate(const std::string& templateName) {
  auto* facade = PluginManager::Instance();
  // The pause belongs to this default loader, so an override that does not call it must pause the
  // music itself.
  if (facade && PausesAppMusic()) facade->PauseBgMusic();
  return facade ? facade->LoadAsset<engine::ObjectTemplate>(templateName) : engine::AssetHandle{};
}

void TabHub::BlockTouch(bool on) {
  if (auto* facade = PluginManager::Instance()) facade->BlockTouch(on);
}

void TabHub::OnDestroy() {
  for (size_t i = 0; i < _toggles.size() && i < _toggleListeners.size(); ++i)
    if (_toggles[i]) _toggles[i]->onValueChanged.Remove(_toggleListeners[i]);
  // A hub that goes away mid-transition must not leave the child's touches blocked.
  if (_switching) BlockTouch(false);
}
