/*
 * Turns a count of consecutive failures into the wait before the next load; the last range returns
 * a negative value that callers must test for before waiting.
 */
#include "app/ads/RetryDelay.h"

#include "app/util/pure/InvariantNumber.h"
#include "engine/core/Log.h"

namespace VedeZerEdodoz::Scripts {

namespace {
constexpr int kLastRetriedFailure = 20;
constexpr float kStepSeconds = 10.0f;
}  // namespace

float DelayForReloadingAfterFail(int failures, float baseDelay, int maxRetryCount,
                                 const std::string& linePrefix) {
  if (failures <= maxRetryCount) return baseDelay;
  float delay = static_cast<float>(failures - maxRetryCount) * kStepSeconds + baseDelay;
  engine::Log::Info(linePrefix + "Ad Failed Retry Delay is increased to " + InvariantNumber(delay) +
                    " secs as ad has failed consequently " + std::to_string(failures) + " times");
  // The twentieth failure still gets its delay: with a base of 10 and a maximum of 5, (20 - 5) *
  // 10 + 10 = 160 seconds. The twenty-first returns -999.
  if (failures <= kLastRetriedFailure) return delay;
  engine::Log::Info(linePrefix + "Ad has failed " + std::to_string(failures) +
                    " times. Ad Failed Retry Delay is set to -999f so that it will never be called again");
  return kRetriesEndedDelay;
}

}  // namespace VedeZerEdodoz::Scripts
