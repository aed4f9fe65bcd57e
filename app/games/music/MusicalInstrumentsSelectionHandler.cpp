/*
 * Keeps the toolbar, the upper panel and the transition circle matched to the instrument on show.
 * A chosen tab first changes only the selected toggle and plays a sound; the backgrounds follow in
 * OnContentPlaced. If loading fails, OnTabFailed puts the selection back to the current tab.
 */
#include "app/games/music/MusicalInstrumentsSelectionHandler.h"

#include "app/games/common/GameFrame.h"
#include "app/plugin/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

void MusicalInstrumentsSelectionHandler::Awake() {
  _contentParent = _musicInstrumentParent;
  if (_transitionPanel) _transitionPanelImg = _transitionPanel->gameObject().GetComponent<engine::Image>();
}

void MusicalInstrumentsSelectionHandler::Start() {
  // Scaled to nothing, the circle is hidden until a transition needs it.
  if (_transitionPanel) _transitionPanel->SetLocalScale({0, 0, 0});
  GameFrame::RenderThroughMainCamera(_canvas.Get());
  if (_contentRect) BindToggles(*_contentRect);
  _currentSelectedToggle = ToggleAt(CurrentTab());
  ChangeBackgrounds();
}

// Null when the tab has no toggle, which leaves _currentSelectedToggle empty.
engine::Transform* MusicalInstrumentsSelectionHandler::ToggleAt(int index) const {
  engine::Toggle* toggle = TabToggle(index);
  return toggle ? &toggle->transform() : nullptr;
}

void MusicalInstrumentsSelectionHandler::ChangeBackgrounds() {
  const int i = CurrentTab();
  // _gameData and _panelColors are checked separately because they may differ in length: with 5
  // looks and 4 colours, tab 4 gets its pictures and the circle keeps its former colour.
  if (i >= 0 && i < static_cast<int>(_gameData.size())) {
    const GameData& looks = _gameData[static_cast<size_t>(i)];
    GameFrame::ChangeUpperPanelImage(looks._notificationPanelBack);
    GameFrame::SetUpperPanelColor(engine::Color::White());  // the picture brings its own colours
    if (_contentRect)
      for (engine::Transform* child : _contentRect->children())
        if (auto* image = child->gameObject().GetComponent<engine::Image>()) image->SetSprite(looks.iconBackground);
    if (_selectionPanelImg) _selectionPanelImg->SetSprite(looks._bottomSelectionScreenBack);
  }
  if (_transitionPanelImg && i >= 0 && i < static_cast<int>(_panelColors.size()))
    _transitionPanelImg->SetColor(_panelColors[static_cast<size_t>(i)]);
}

void MusicalInstrumentsSelectionHandler::OnTabChosen(int index) {
  _currentSelectedToggle = ToggleAt(index);
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(_instrumentChangingSound);
}

engine::Routine MusicalInstrumentsSelectionHandler::OnContentPlaced(int, engine::GameObject*) {
  ChangeBackgrounds();
  // Makes the method a coroutine, as the return type needs; it waits for nothing.
  co_return;
}

void MusicalInstrumentsSelectionHandler::OnTabFailed(int, const std::string& templateName) {
  engine::Log::Warning("Instruments: " + templateName + " could not be loaded; the instrument on show stays");
  _currentSelectedToggle = ToggleAt(CurrentTab());
  // Applies the looks of CurrentTab again, not those of the tab that failed.
  ChangeBackgrounds();
}
