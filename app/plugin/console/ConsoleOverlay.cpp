/*
 * Mirrors the app's log on an on-screen panel and slides that panel in and out. AddNewLog listens
 * to the log while enabled, and HandleLog turns each line into a coloured text object under
 * contentTf, keeping the strings and the objects in two lists trimmed from the front.
 * ConsoleOverlay only moves the panel: Awake pushes it down by its own height, and each toggle
 * moves it by that height again, so its place is relative to where it was laid out.
 */
#include "app/plugin/console/ConsoleOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace ConsoleOverlay {

void ConsoleOverlay::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  _childTmp = gameObject().GetComponentInChildren<engine::Text>(true);
  // With a height of 400 and a laid-out y of 0 the panel waits at -400, and the first toggle
  // brings it back to 0.
  if (mainPanelRt) {
    engine::Vec2 p = mainPanelRt->anchoredPosition();
    mainPanelRt->SetAnchoredPosition({p.x, p.y - mainPanelRt->rect().height});
  }
  // It starts pushed out of sight, so it starts as hidden: the first tap shows it.
  _isVisible = false;
  if (_childTmp) _childTmp->SetText("SHOW");
}

void ConsoleOverlay::ToggleLogWindow() {
  engine::Log::Info("clicked");
  if (!mainPanelRt) return;
  float h = mainPanelRt->rect().height;
  float y = mainPanelRt->anchoredPosition().y;
  if (_isVisible) {
    engine::tween::AnchorPosY(*mainPanelRt, y - h, 1.0f);
    if (_childTmp) _childTmp->SetText("SHOW");
    _isVisible = false;
  } else {
    engine::tween::AnchorPosY(*mainPanelRt, y + h, 1.0f);
    if (_childTmp) _childTmp->SetText("HIDE");
    _isVisible = true;
  }
}

void AddNewLog::OnEnable() {
  engine::Ref<AddNewLog> self = this;
  // The returned id is kept because OnDisable needs it to remove this listener.
  _listener = engine::Log::Lines().Add([self](engine::LogLevel level, const std::string& text) {
    if (self) self->HandleLog(text, "", level);
  });
}

void AddNewLog::OnDisable() { engine::Log::Lines().Remove(_listener); }

void AddNewLog::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogLevel type) {
  if (_inside || !logTmpPrefab || !contentTf) return;
  _inside = true;
  std::string line = "[";
  line.append(engine::LogLevelName(type));
  line.append("] :");
  line.append(logString);
  // The listener in OnEnable passes an empty stack trace, so errors arriving that way just end in
  // a line break.
  if (type == engine::LogLevel::Error || type == engine::LogLevel::Exception) {
    line.push_back('\n');
    line.append(stackTrace);
  }
  engine::Color color = type == engine::LogLevel::Error     ? engine::Color{1, 0, 0, 1}
                        : type == engine::LogLevel::Warning ? engine::Color{1, 0.92156863f, 0.015686275f, 1}
                                                            : engine::Color{1, 1, 1, 1};
  engine::GameObject* made = engine::World::Current().Instantiate(logTmpPrefab, contentTf.Get());
  if (made) {
    if (auto* t = made->GetComponentInChildren<engine::Text>(true)) {
      t->SetText(line);
      t->SetColor(color);
    }
    _lines.emplace_back(made);
  }
  _logs.push_back(line);
  // The check runs after the push, so the 100th entry drops the oldest one and 99 remain.
  if (static_cast<int>(_logs.size()) >= MAX_ENTRIES) {
    if (!_lines.empty()) {
      if (_lines.front()) engine::Destroy(_lines.front().Get());
      _lines.erase(_lines.begin());
    }
    _logs.erase(_logs.begin());
  }
  _inside = false;
}

}  // namespace ConsoleOverlay
