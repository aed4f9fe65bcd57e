#pragma once
// The shell's run-wide state back to a fresh start (tests): the chosen game, whether the
// selection screen comes back from a game, the rate-us counter.
void ResetShellRunState();
