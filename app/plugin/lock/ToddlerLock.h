#pragma once
// The toddler lock: a parent's switch (in the settings, behind the parental gate, or
// `--lock` on the command line) under which small hands cannot leave the app. While it is
// on, the window is full screen and holds the keyboard and pointer; every key is ignored;
// and the window's close request, Escape and the back key bring up the parental gate,
// through which a grown-up quits. Off, the close request quits at once.
//
// The switch is stored ("ToddlerLock"), so it holds from one run to the next.
#include <functional>

#include "engine/core/Event.h"

namespace VedeZerEdodoz {

class ToddlerLock {
 public:
  static constexpr const char* kPrefKey = "ToddlerLock";

  static bool IsLocked();
  static void SetLocked(bool locked);
  // Raised when the switch changes, so the window can go full screen and hold the input.
  static engine::Event<bool>& OnChanged();

  // The window asks to close, or Escape / the back key came. Quits, or under the lock
  // shows the gate and quits once it is passed.
  static void CloseRequested();
  // Whether a key press should reach the app at all (under the lock only Escape does,
  // and that only to open the gate).
  static bool LetsKeyThrough(bool isEscape);

  // How the app quits (the world's quit by default; tests watch it).
  static std::function<void()>& Quit();
};

}  // namespace VedeZerEdodoz
