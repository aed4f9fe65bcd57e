/*
 * Writes the local time into the text beside it, in a routine that loops for as long as it is kept
 * running.
 */
#include "app/shell/CurrentTimeScript.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

std::string CurrentTimeScript::Format(const std::tm& local) {
  // Five characters and the terminator fit; the remainders keep each number in range, so hour 24
  // prints as 00.
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour % 24, local.tm_min % 60);
  return text;
}

std::tm CurrentTimeScript::Now() {
  if (localTime) return localTime();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void CurrentTimeScript::Awake() {
  currentTimeText = GetComponent<engine::Text>();
  StartRoutine(ShowTime());
}

engine::Routine CurrentTimeScript::ShowTime() {
  for (;;) {
    if (currentTimeText) currentTimeText->SetText(Format(Now()));
    co_await engine::WaitForSeconds(kRefreshSeconds);
  }
}
