/*
 * Pairs each adapter name with its state, description and latency, and prints names and states as
 * one line.
 */
#pragma once
// What SDK initialisation reports: one status per mediation adapter, by adapter name.
#include <map>
#include <string>

namespace engine::platform::ads {

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
  AdapterState initializationState = AdapterState::Ready;
  std::string description;
  int latencyMillis = 0;
};

using AdapterStatusMap = std::map<std::string, AdapterStatus>;

struct InitializationStatus {
  AdapterStatusMap adapters;

  const AdapterStatusMap& getAdapterStatusMap() const { return adapters; }
  // Entries come out in the map's name order, as in "{A: Ready, B: NotReady}"; an empty map gives
  // "{}".
  std::string ToString() const {
    std::string text = "{";
    for (const auto& [name, status] : adapters) {
      // More than the opening brace means an entry is already there, so a comma is due.
      if (text.size() > 1) text += ", ";
      text += name + ": " + (status.initializationState == AdapterState::Ready ? "Ready" : "NotReady");
    }
    return text + "}";
  }
};

}  // namespace engine::platform::ads
