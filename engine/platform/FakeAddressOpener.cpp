/*
 * Puts each address through CheckAddress and files it in one of two lists, so the returned bool
 * tells which list grew.
 */
#include "engine/platform/FakeAddressOpener.h"

#include "engine/core/Log.h"
#include "engine/platform/AddressPolicy.h"

namespace engine::platform {

bool FakeAddressOpener::Open(std::string_view address) {
  AddressVerdict verdict = CheckAddress(address);
  if (!verdict.allowed || _failing) {
    // An allowed address gets here only while _failing is set, hence its own reason text.
    Log::Warning("Refused to open address: " +
                 (verdict.allowed ? std::string("no handler") : verdict.reason));
    _refused.emplace_back(address);
    return false;
  }
  _opened.emplace_back(address);
  return true;
}

}  // namespace engine::platform
