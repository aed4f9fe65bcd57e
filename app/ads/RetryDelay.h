#pragma once
// How long a full-screen viewer waits before loading again after consecutive failures:
// the base delay for the first few, then ten seconds more for each further failure, and
// after twenty in a row a negative delay, which ends the automatic retries (an ad server
// that has refused twenty times is not asked again until someone wants an ad).
#include <string>

namespace VedeZerEdodoz::Scripts {

inline constexpr float kRetriesEndedDelay = -999.0f;

// failures: the consecutive failures so far, this one included. linePrefix starts the log
// lines ("" for interstitials, "Reward " for rewarded ads).
float DelayForReloadingAfterFail(int failures, float baseDelay, int maxRetryCount,
                                 const std::string& linePrefix);

}  // namespace VedeZerEdodoz::Scripts
