#pragma once
// The on-screen debug console: a panel that mirrors the app's log in coloured lines and
// slides in and out on its toggle button.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace engine {
class Text;
}

namespace ConsoleOverlay {

class ConsoleOverlay : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> mainPanelRt;
  void ToggleLogWindow();
  bool isVisible() const { return _isVisible; }

 protected:
  void Awake() override;

 private:
  bool _isVisible = true;
  engine::Ref<engine::Text> _childTmp;
};

class AddNewLog : public engine::Component {
 public:
  static constexpr int MAX_ENTRIES = 100;
  // Makes one line object (with a text field) under a parent.
  std::function<engine::GameObject*(engine::Transform* parent)> logTmpPrefab;
  engine::Ref<engine::Transform> contentTf;

  void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogLevel type);
  const std::vector<engine::Ref<engine::GameObject>>& lines() const { return _lines; }
  const std::vector<std::string>& logs() const { return _logs; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::string> _logs;
  std::vector<engine::Ref<engine::GameObject>> _lines;
  std::uint64_t _listener = 0;
  bool _inside = false;  // a line made here may log; it is not mirrored again
};

}  // namespace ConsoleOverlay
