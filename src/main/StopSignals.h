#pragma once
// SIGTERM and SIGINT (a desktop logging out, a CI time-out, Ctrl+C) end the app within a
// frame: the handler only raises a flag, which the window loop and the headless runner
// read once a frame. Installed after SDL has started, which would otherwise turn them into
// window events that the headless runner never reads.
namespace wendrix {

void InstallStopSignals();
bool StopRequested();

}  // namespace wendrix
