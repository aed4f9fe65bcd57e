#pragma once
// The settings panel: music and sound switches, the version line, rate and support.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Toggle;
class Text;
}  // namespace engine

namespace VedeZerEdodoz {

class SettingsHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> settings;
  engine::Ref<engine::Toggle> musicToggleBtn;
  engine::Ref<engine::Toggle> soundsToggleBtn;
  engine::Ref<engine::Toggle> lockToggleBtn;  // the toddler lock (optional)
  engine::Ref<engine::Text> versionText;

  void ShowSettings();
  void HideSettings();
  void RefreshSettings();
  void OnMusicToggled(bool status);
  void OnSoundsToggled(bool status);
  void OpenRateUs();
  void OnClick_SupportMail();
  void OnSupportClicked() {}

 protected:
  void Start() override;
};

}  // namespace VedeZerEdodoz
