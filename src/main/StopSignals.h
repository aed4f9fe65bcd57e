#pragma once
// SIGTERM and SIGINT (a desktop logging out, a CI time-out, Ctrl+C) end the app within a
// frame: the handler only raises a flag, which the window loop and the headless runner
// read once a frame. Installed first thing: SDL then keeps its own hands off them (it
// would turn them into window events, which the headless runner never reads).
namespace wendrix {

void InstallStopSignals();
bool StopRequested();

}  // namespace wendrix
