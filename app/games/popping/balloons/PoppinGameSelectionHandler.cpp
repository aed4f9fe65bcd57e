/*
 * Keeps one popping sub-game on show and swaps it when a tab is switched on, the tab's object name
 * being the template to load. Start binds the tabs, applies the current tab's colours and loads
 * the first sub-game through LoadFirst, a path of its own. Later choices go from ChangeInstrument
 * to the base class's Choose, and the overrides below keep the music, the colours and prevObject
 * in step with the outcome.
 */
#include "app/games/popping/balloons/PoppinGameSelectionHandler.h"

#include "app/games/common/GameFrame.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/audio/SoundManager.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

void PoppinGameSelectionHandler::Awake() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlayBgMusic(bgMusic);
}

void PoppinGameSelectionHandler::Start() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelBackground);
  // At zero scale the circle stays unseen until LoadFirst grows it to restScale.
  if (_transitionPanel) _transitionPanel->SetLocalScale({0, 0, 0});
  GameFrame::RenderThroughMainCamera(_canvas.Get());
  for (engine::Canvas* canvas : {_canvas.Get(), _transitionCanvas.Get()})
    if (canvas) canvas->SetSortingLayerName("Foreground");
  if (_contentRect) BindToggles(*_contentRect);
  ApplyColours(CurrentTab());
  engine::Log::Info("++++++++++++++++++ Idhar aaya kya ++++++++++++++++++++++++");
  prevObject = CurrentTab();
  StartRoutine(LoadFirst(TabName(CurrentTab())));
}

std::string PoppinGameSelectionHandler::TabName(int index) const {
  engine::Toggle* toggle = TabToggle(index);
  return toggle ? toggle->gameObject().name() : std::string{};
}

void PoppinGameSelectionHandler::ApplyColours(int index) {
  // A tab without an entry in _categoryUIData leaves the present colours alone.
  if (index < 0 || index >= static_cast<int>(_categoryUIData.size())) return;
  const CategoryUIData& look = _categoryUIData[static_cast<size_t>(index)];
  GameFrame::SetUpperPanelColor(look.panelColor);
  if (_bgPanelImg) _bgPanelImg->SetColor(look.bgColor);
}

engine::Routine PoppinGameSelectionHandler::LoadFirst(std::string templateName) {
  if (engine::Toggle* toggle = TabToggle(CurrentTab())) {
    if (_transitionPanel) _transitionPanel->SetPosition(toggle->transform().position());
  }
  _firstLoad = LoadTemplate(templateName);
  co_await engine::WaitFor(_firstLoad);
  auto found = _firstLoad.Result<engine::ObjectTemplate>();
  _firstLoad.Release();  // the template is wanted only to build the sub-game
  // The load takes time, so content may already be in place when it ends; the first sub-game is
  // then dropped without an error.
  if (found && found->build && _contentParent && !CurrentContent()) {
    found->Instantiate(_contentParent.Get());
  } else if (!found || !found->build) {
    engine::Log::Error("Popping hub: could not load " + templateName + "; no sub-game on show");
  }
  // Only the closing half of the transition: the small disc appears under the tab.
  if (_transitionPanel)
    engine::tween::Scale(*_transitionPanel, restScale, shrinkDuration)->SetEase(shrinkEase);
}

void PoppinGameSelectionHandler::ChangeInstrument(engine::Transform& tab, bool isOn) {
  if (!isOn) return;
  // The tab is matched by the address of its transform, and the walk ends at the first index
  // without a toggle, so a transform that is no tab chooses nothing.
  for (int i = 0; TabToggle(i); ++i)
    if (&TabToggle(i)->transform() == &tab) return Choose(i, tab.gameObject().name(), &tab);
}

void PoppinGameSelectionHandler::OnTabChosen(int index) {
  prevObject = index;
  if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PauseBgMusic();
}

engine::Routine PoppinGameSelectionHandler::OnContentPlaced(int index, engine::GameObject*) {
  ApplyColours(index);
  co_return;
}

// OnTabChosen has already moved prevObject to the tab that failed, so it is put back here.
void PoppinGameSelectionHandler::OnTabFailed(int, const std::string&) {
  // The sub-game on show stays, and so do its colours; the next choice starts from it.
  prevObject = CurrentTab();
}
