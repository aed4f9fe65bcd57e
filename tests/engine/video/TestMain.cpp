// The video tests' own main: besides the tests, this program serves the film decoder the
// way the app does, so FilmProcess can be tried against a real child (itself). With
// FILM_TEST_DECODER=nonsense set, the child answers with a header no decoder would send.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/video/FilmChannel.h"
#include "engine/video/FilmDecoderService.h"

namespace {
int AnswerNonsense(int fd) {
  engine::video::film::Channel channel(fd);
  engine::video::film::Message request;
  if (!channel.Receive(request, -1)) return 1;
  const std::uint32_t header[2] = {101, 0xFFFFFFFFu};  // an answer claiming 4 GB of payload
  if (::write(fd, header, sizeof header) < 0) return 1;
  channel.Receive(request, -1);  // until the app lets go
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const char* mode = std::getenv("FILM_TEST_DECODER");
  if (argc == 3 && std::strcmp(argv[1], engine::video::kFilmDecoderFlag) == 0 && mode &&
      std::strcmp(mode, "nonsense") == 0)
    return AnswerNonsense(std::atoi(argv[2]));
  if (auto served = engine::video::ServeFilmDecoderIfAsked(argc, argv)) return *served;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
