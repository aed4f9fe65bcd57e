/*
 * Keeps the panel's switches, the stored values and the sound volumes in step. A tap on the music
 * or sound switch reaches its handler through onValueChanged, and the handler stores the value,
 * sets the volume and then refreshes the panel. RefreshSettings carries values the other way, from
 * storage to the switches, and raises no change events on them.
 */
#include "app/plugin/panels/SettingsHandler.h"

#include "app/plugin/AppSettings.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/feedback/EmailHandler.h"
#include "app/plugin/panels/CommonCanvasHandler.h"
#include "app/plugin/panels/PanelButtons.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "app/plugin/lock/ToddlerLock.h"
#include "engine/ui/Toggle.h"

namespace VedeZerEdodoz {

void SettingsHandler::Start() {
  if (versionText) versionText->SetText("Version: " + AppSettings::Current().version);
  // The callbacks that need this component capture a Ref and test it on each call; the lock
  // callback calls a static function and needs no capture.
  engine::Ref<SettingsHandler> self = this;
  if (musicToggleBtn) musicToggleBtn->onValueChanged.Add([self](bool on) { if (self) self->OnMusicToggled(on); });
  if (soundsToggleBtn) soundsToggleBtn->onValueChanged.Add([self](bool on) { if (self) self->OnSoundsToggled(on); });
  if (lockToggleBtn) lockToggleBtn->onValueChanged.Add([](bool on) { ToddlerLock::SetLocked(on); });
  if (settings) {
    BindChildButton(*settings, AppConstants::CloseButton, [self] { if (self) self->HideSettings(); });
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->InitPanel(*settings);
  }
}

// A switch that was never stored is written as on by GetStatus, which also raises OnStatusChanged,
// so the first refresh can still write to storage.
void SettingsHandler::RefreshSettings() {
  // Set quietly: refreshing must not store the switches again.
  if (soundsToggleBtn) soundsToggleBtn->SetIsOnWithoutNotify(SavedPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus));
  if (musicToggleBtn) musicToggleBtn->SetIsOnWithoutNotify(SavedPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
  if (lockToggleBtn) lockToggleBtn->SetIsOnWithoutNotify(ToddlerLock::IsLocked());
}

void SettingsHandler::ShowSettings() {
  // Read before the panel is made visible, so it opens with the stored positions.
  RefreshSettings();
  if (settings)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *settings);
  GameConstants::isSettingPanelOpen = true;
}

void SettingsHandler::HideSettings() {
  if (auto* f = PluginManager::Instance()) f->PlaySound(CommonSound::ButtonClick);
  if (settings)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *settings);
  GameConstants::isSettingPanelOpen = false;
}

void SettingsHandler::OnMusicToggled(bool status) {
  // This saves and tells the OnStatusChanged listeners before the volume changes below.
  SavedPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, status);
  if (auto* f = PluginManager::Instance()) f->ChangeBgmVolume(status ? 1.0f : 0.0f);
  engine::Log::Info(std::string("Music Status : ") + (status ? "True" : "False"));
  // A second copy under a key of its own; the refresh below reads the first one.
  GameConstants::SetMusicStatus(status);
  // The switches are set without notification, so this does not call the handler again.
  RefreshSettings();
}

void SettingsHandler::OnSoundsToggled(bool status) {
  SavedPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, status);
  if (auto* f = PluginManager::Instance()) f->ChangeSfxVolume(status ? 1.0f : 0.0f);
  engine::Log::Info(std::string("Sound Status : ") + (status ? "True" : "False"));
  GameConstants::SetSoundStatus(status);
  RefreshSettings();
}

void SettingsHandler::OpenRateUs() {
  if (auto* f = PluginManager::Instance()) f->OpenRateUsInStore();
}

void SettingsHandler::OnClick_SupportMail() { Osterly::FeedBack::EmailHandler::SendEmail(""); }

}  // namespace VedeZerEdodoz
