/*
 * Clears static values that outlive a scene load; saved preferences, such as the native prompt
 * count, stay.
 */
#include "app/shell/ShellRunState.h"

#include "app/shell/CategoryManager.h"
#include "app/shell/SelectionScreenHandler.h"

void ResetShellRunState() {
  CategoryManager::SelectedCategory.clear();
  SelectionScreenHandler::LoadingFromGameScreen = false;
  SelectionScreenHandler::_rateUsCounter = 0;
}
