#pragma once
// The app's run-wide state (the static flags and singletons the screens and games keep
// for the whole run) back to what a fresh start has. Tests call it between cases so one
// case's choices never leak into the next; the app itself never needs it.
class AppRunState {
 public:
  static void Reset();
};
