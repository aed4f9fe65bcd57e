/*
 * Passes one reset on to the plugin, shell and game-frame state in turn.
 */
#include "app/AppRunState.h"

#include "app/games/common/GameFrame.h"
#include "app/plugin/PluginRunState.h"
#include "app/shell/ShellRunState.h"

void AppRunState::Reset() {
  VedeZerEdodoz::ResetPluginRunState();
  ResetShellRunState();
  GameFrame::ResetRunState();
}
