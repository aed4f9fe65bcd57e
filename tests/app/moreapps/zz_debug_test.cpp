/*
 * Fetches the version note from the local server through Services::Http(), stepping the world up
 * to 2000 times with a millisecond's pause, then prints the result; it checks nothing, so it is a
 * diagnostic aid.
 */
#include "MoreAppsFixture.h"
#include "engine/platform/PlatformSystem.h"
using namespace moreapps_test;
TEST_F(MoreAppsFixture, ZZ) {
  ServeNote("2024.1");
  tw->world().GetSystem<engine::platform::PlatformSystem>();
  bool done = false; engine::platform::HttpResult res;
  engine::platform::Services::Http().Get(server.Url(MoreAppsHandler::VersionInfoPath), [&](const engine::platform::HttpResult& r){ res = r; done = true; });
  for (int i = 0; i < 2000 && !done; ++i) { tw->Step(1); std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
  printf("done %d status %ld err '%s' size %zu text '%s'\n", done, res.statusCode, res.error.c_str(), res.body.size(), res.Text().c_str());
}
