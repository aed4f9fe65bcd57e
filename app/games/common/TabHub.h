#pragma once
// A hub of sub-games behind a row of tabs, with the circle transition the hubs share: the
// child picks a tab, touches are blocked, a circle grows from the tab until it covers the
// screen (30 times its size over 0.5 s, in-quad), the sub-game under `_contentParent` is
// replaced by the tab's template, and the circle shrinks back to a small disc under the
// tab (0.4 over 0.5 s, out-quad); touches come back when it has shrunk. Choosing the tab
// already shown does nothing.
//
// Each hub of the games (glow, popping, pop-it, swarm, fireworks, instruments, spinners)
// is a thin class over this one: it keeps its own name, sets its numbers in its template
// and fills in the hooks below (panel colours, music, what a tab is).
//
// A sub-game whose template cannot be loaded is not a dead end: the circle shrinks, touches
// are released, and the sub-game on show stays, with its tab chosen again.
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ease/Ease.h"

namespace engine {
class Toggle;
class Transform;
}  // namespace engine

class TabHub : public engine::Component {
 public:
  static constexpr float TRANSITION_NORMAL_DURATION = 0.5f;  // seconds

  // Set in the template.
  engine::Ref<engine::Transform> _contentParent;    // its first child is the sub-game on show
  engine::Ref<engine::Transform> _transitionPanel;  // the circle
  engine::Vec3 _transitionScale{30, 30, 30};        // the circle's size when it covers the screen
  float growDuration = TRANSITION_NORMAL_DURATION;  // seconds
  engine::Ease growEase = engine::Ease::InQuad;
  float restScale = 0.4f;                             // the small disc left under the tab
  float shrinkDuration = TRANSITION_NORMAL_DURATION;  // seconds
  engine::Ease shrinkEase = engine::Ease::OutQuad;

  // Raised when a new sub-game is on show and the circle has shrunk (tab index).
  engine::Event<int> OnTabShown;

  int CurrentTab() const { return _current; }
  bool IsSwitching() const { return _switching; }
  // The sub-game on show, or null.
  engine::GameObject* CurrentContent() const;

  // Every active child of `row` with a toggle becomes a tab, in sibling order; a toggle
  // turning on chooses it, with the child's object name as the template to load. The
  // first such toggle that is on (or the first at all) is the tab on show.
  void BindToggles(engine::Transform& row);
  // The tab at `index` was chosen: `templateName` is its sub-game, `tab` where the circle
  // starts (null: where the circle is).
  void Choose(int index, const std::string& templateName, engine::Transform* tab);
  // Marks `index` as the tab on show without a transition (set-up).
  void SetCurrentTab(int index) { _current = index; }

 protected:
  void OnDestroy() override;

  // Hooks of the hub's own class, in the order they run.
  virtual void OnTabChosen(int index) {}  // touches blocked, before the circle grows
  // The new sub-game is in place under the covering circle; the circle waits for this.
  virtual engine::Routine OnContentPlaced(int index, engine::GameObject* content);
  virtual void OnTabRevealed(int index) {}  // the circle has shrunk, touches are back
  // The template could not be loaded; the previous tab is current again.
  virtual void OnTabFailed(int index, const std::string& templateName) {}
  // Whether the chosen sub-game is the one already on show (no reload then).
  virtual bool IsShowing(const std::string& templateName) const;
  // Loads the template; by default through the plugin's asset loader.
  virtual engine::AssetHandle LoadTemplate(const std::string& templateName);
  // Whether the app's music pauses as a sub-game loads: sub-games that play music of their
  // own (or are instruments) must not have it under them.
  virtual bool PausesAppMusic() const { return false; }

  engine::Toggle* TabToggle(int index) const;

 private:
  engine::Routine Switch(int index, int previous, std::string templateName);
  engine::Routine Grow(engine::Transform& tab);
  engine::Routine Shrink();
  static void BlockTouch(bool on);

  std::vector<engine::Ref<engine::Toggle>> _toggles;
  std::vector<std::uint64_t> _toggleListeners;
  engine::AssetHandle _loading;
  int _current = 0;
  bool _switching = false;
};
