/*
 * Forwards each test button to the PluginManager instance with fixed sample texts, and does
 * nothing when there is no instance. The callbacks only write a log line, which shows that the
 * gate or a dialog button ran its action.
 */
#include "app/plugin/console/TestingPluginHandler.h"

#include "app/plugin/PluginManager.h"
#include "engine/core/Log.h"

namespace VedeZerEdodoz {

void TestingPluginHandler::OpenParentalGate() {
  if (auto* f = PluginManager::Instance()) f->ShowParentalGate([] { engine::Log::Info("After access"); });
}
void TestingPluginHandler::ShowSettings() {
  if (auto* f = PluginManager::Instance()) f->ShowSettings();
}
// No callback goes with this dialog, and nothing in this handler hides it again.
void TestingPluginHandler::ShowPopUpWithNoButton() {
  if (auto* f = PluginManager::Instance()) f->ShowPopUpWithNoButton("Please wait..", "Processing your request");
}
void TestingPluginHandler::ShowPopUpWithSingleButton() {
  if (auto* f = PluginManager::Instance())
    f->ShowPopUpWithSingleButton("Hello", "This is a dialog with one button", "OK",
                                 [] { engine::Log::Info("Button clicked!!!"); });
}
void TestingPluginHandler::ShowPopUpWithDoubleButton() {
  if (auto* f = PluginManager::Instance())
    f->ShowPopUpWithDoubleButton(
        "Notice", "New update available", "Download", [] { engine::Log::Info("Download Clicked"); }, "Cancel",
        [] { engine::Log::Info("Cancel Clicked"); });
}

}  // namespace VedeZerEdodoz
