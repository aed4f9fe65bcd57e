/*
 * Keeps the lock switch in the player prefs and decides what a close request does. CloseRequested
 * either quits or sends the quit through the parental gate, and both ways end in QuitNow.
 */
#include "app/plugin/lock/ToddlerLock.h"

#include "app/plugin/PluginManager.h"
#include "app/plugin/panels/ParentalGateHandler.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"

namespace VedeZerEdodoz {

bool ToddlerLock::IsLocked() { return engine::PlayerPrefs::GetInt(kPrefKey, 0) == 1; }

void ToddlerLock::SetLocked(bool locked) {
  // Setting the same value again neither saves nor raises the event.
  if (IsLocked() == locked) return;
  engine::PlayerPrefs::SetInt(kPrefKey, locked ? 1 : 0);
  engine::PlayerPrefs::Save();
  engine::Log::Info(std::string("Toddler lock : ") + (locked ? "On" : "Off"));
  // Raised after the save, so a listener that calls IsLocked sees the new value.
  OnChanged().Invoke(locked);
}

engine::Event<bool>& ToddlerLock::OnChanged() {
  static engine::Event<bool> event;
  return event;
}

std::function<void()>& ToddlerLock::Quit() {
  static std::function<void()> quit;
  return quit;
}

namespace {
void QuitNow() {
  if (auto& quit = ToddlerLock::Quit()) {
    quit();
  } else if (auto* world = engine::World::CurrentOrNull()) {
    world->RequestQuit();
  }
}
}  // namespace

void ToddlerLock::CloseRequested() {
  auto* facade = PluginManager::Instance();
  // Without a plugin manager no gate could be shown, so even a locked app quits here.
  if (!IsLocked() || !facade) {
    QuitNow();
    return;
  }
  // Already asking: a second Escape or close request changes nothing.
  auto* gate = facade->GetComponent<ParentalGateHandler>();
  if (gate && gate->IsShowing()) return;
  engine::Log::Info("Toddler lock: a grown-up quits through the parental gate");
  facade->ShowParentalGate([] { QuitNow(); });
}

bool ToddlerLock::LetsKeyThrough(bool isEscape) { return !IsLocked() || isEscape; }

}  // namespace VedeZerEdodoz
