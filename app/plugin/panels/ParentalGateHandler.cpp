/*
 * Checks a year of birth typed into single-digit slots. Start collects the slots and keys and
 * gives each key its digit; ShowParentalGate stores the caller's action, empties the slots and
 * drops the panel in. Each tap fills the first empty slot, and the tap that fills the last one
 * passes the joined text to Validate, which schedules the action or refuses, and hides the panel
 * either way. The count of wrong answers and the end of the rest are members, so closing and
 * reopening the gate does not clear them.
 */
#include "app/plugin/panels/ParentalGateHandler.h"

#include <chrono>
#include <ctime>

#include "app/plugin/AppSettings.h"
#include "app/plugin/Log.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/panels/CommonCanvasHandler.h"
#include "app/plugin/panels/PanelButtons.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "app/util/extensions/BehaviourExtensions.h"
#include "app/util/extensions/TransformExtension.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VedeZerEdodoz {

namespace {
const char* kEmptySlot = "-";
}

int ParentalGateHandler::CurrentYear() {
  if (currentYear) return currentYear();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900, so 124 means 2024.
  return local.tm_year + 1900;
}

void ParentalGateHandler::Start() {
  if (!parentalGate) return;
  using Library::Extensions::TransformExtension;
  engine::Transform& gate = parentalGate->transform();
  engine::Transform* content = gate.childCount() > 0 ? gate.GetChild(0) : nullptr;
  if (content) {
    if (auto* slots = TransformExtension::FindChildIncludingInactive(*content, InputTextsPanelLabel))
      for (auto* t : slots->gameObject().GetComponentsInChildren<engine::Text>(true)) _inputTexts.emplace_back(t);
    if (auto* pad = TransformExtension::FindChildIncludingInactive(*content, InputButtonsPanelLabel))
      for (engine::Transform* key : pad->children())
        if (auto* b = key->gameObject().GetComponent<engine::Button>()) _inputButtons.emplace_back(b);
  }
  // The button callbacks hold a Ref and test it, so a tap after this handler is gone does nothing.
  engine::Ref<ParentalGateHandler> self = this;
  BindChildButton(*parentalGate, AppConstants::CloseButton, [self] { if (self) self->HideParentalGate(); });
  if (auto* canvas = CommonCanvasHandler::Instance()) canvas->InitPanel(*parentalGate);
  for (auto& t : _inputTexts) t->SetText(kEmptySlot);
  // 1, 2, … 9, then 0, then round again.
  for (std::size_t i = 0; i < _inputButtons.size(); ++i) {
    // Index 0 gives 1, index 8 gives 9, index 9 gives 0 and index 10 would give 1 again.
    int digit = static_cast<int>((i + 1) % 10);
    engine::Button* b = _inputButtons[i].Get();
    if (!b) continue;
    if (engine::Transform* labelObj = b->transform().childCount() > 0 ? b->transform().GetChild(0) : nullptr)
      if (auto* label = labelObj->gameObject().GetComponent<engine::Text>()) label->SetText(std::to_string(digit));
    b->onClick.Add([self, digit] { if (self) self->OnButtonClicked(digit); });
  }
  ResetGate();
}

void ParentalGateHandler::ResetGate() {
  for (auto& t : _inputTexts)
    if (t) t->SetText(kEmptySlot);
  if (auto* f = PluginManager::Instance()) f->BlockTouch(false);
}

void ParentalGateHandler::ShowParentalGate(std::function<void()> onAccessGranted) {
  _onAccessGranted = std::move(onAccessGranted);
  // Must come before SetVisibility: it unblocks touches, which would undo the block that covers
  // the slide.
  ResetGate();
  if (parentalGate)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *parentalGate);
}

void ParentalGateHandler::OnButtonClicked(int number) {
  if (auto* f = PluginManager::Instance()) f->PlaySound(CommonSound::ButtonClick);
  // With slots "1 9 - -", a tap on 8 fills the third and finds the fourth still empty, so the
  // answer waits for one more digit.
  bool placed = false, waiting = false;
  for (auto& t : _inputTexts) {
    if (!t || t->text() != kEmptySlot) continue;
    if (!placed) {
      t->SetText(std::to_string(number));
      placed = true;
    } else {
      waiting = true;
    }
  }
  // A key tapped after the slots are full changes nothing until the gate opens again.
  if (!placed || waiting) return;
  std::string typed;
  for (auto& t : _inputTexts)
    if (t) typed += t->text();
  Validate(typed);
  // Keeps taps out once an answer is given; the canvas handler unblocks touches when its panels
  // have stopped.
  if (auto* f = PluginManager::Instance()) f->BlockTouch(true);
}

void ParentalGateHandler::Validate(const std::string& typed) {
  using Library::Extensions::BehaviourExtensions;
  int year = 0;
  bool parsed = !typed.empty();
  // std::stoi would accept a leading sign or stop at the first other character, so every character
  // is checked beforehand.
  for (char c : typed) parsed = parsed && c >= '0' && c <= '9';
  if (parsed) {
    // A run of digits too long for an int throws, and is then treated like any unreadable answer.
    try {
      year = std::stoi(typed);
    } catch (...) {
      parsed = false;
    }
  }
  double now = engine::Time().realtimeSinceStartup();
  // Tested before the year, so during the rest even a correct answer is refused, and a wrong one
  // is not counted.
  if (now < _restUntil) {
    Log::Print("The gate is resting after " + std::to_string(kRefusalsBeforeRest) + " wrong answers; try again in " +
               std::to_string(static_cast<int>(_restUntil - now) + 1) + " s");
    if (auto* f = PluginManager::Instance()) f->PlaySound(CommonSound::Error);
    BehaviourExtensions::Invoke(this, [] { GameConstants::isParentalGateOpen = false; }, Duration);
  } else if (!parsed) {
    Log::PrintError("Unable to parse dob!");
  } else {
    int age = CurrentYear() - year;
    // Both ends are included: in 2024, 2006 gives 18 and passes, 2007 gives 17 and fails, and 1924
    // gives 100 and passes. Only years are compared, so a birthday still to come this year already
    // counts.
    if (age >= MinAge && age <= MaxAge) {
      Log::Print("Access granted!");
      _refusalsInARow = 0;
      // The delay equals the panel's slide time. The open flag is cleared after the action, so it
      // is not yet cleared here while the action runs.
      BehaviourExtensions::Invoke(
          this,
          [this] {
            if (_onAccessGranted) _onAccessGranted();
            GameConstants::isParentalGateOpen = false;
          },
          Duration);
    } else {
      Log::Print("Access denied!");
      if (++_refusalsInARow >= kRefusalsBeforeRest && AppSettings::Current().gateLinksOut) {
        // Starting over means that, after the rest, another three wrong answers are needed for the
        // next one.
        _refusalsInARow = 0;
        _restUntil = now + kRestSeconds;
      }
      if (auto* f = PluginManager::Instance()) f->PlaySound(CommonSound::Error);
      BehaviourExtensions::Invoke(this, [] { GameConstants::isParentalGateOpen = false; }, Duration);
    }
  }
  if (parentalGate)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *parentalGate);
}

// Closes without running the stored action; the next ShowParentalGate call replaces it.
void ParentalGateHandler::HideParentalGate() {
  engine::Log::Info("Hide Parental Gate ");
  GameConstants::isParentalGateOpen = false;
  if (auto* f = PluginManager::Instance()) f->PlaySound(CommonSound::ButtonClick);
  if (parentalGate)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *parentalGate);
}

}  // namespace VedeZerEdodoz
