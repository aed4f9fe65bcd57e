#pragma once
// The child side of FilmProcess: an executable that wants its films decoded apart calls
// ServeFilmDecoderIfAsked first thing in main. Started by FilmProcess as
//   PROGRAM --film-decoder FD
// it answers the messages of FilmChannel.h on socket FD with an InProcessFilm, sends its
// log lines to the app instead of stderr, and ends when the app closes the socket.
#include <optional>

namespace engine::video {

inline constexpr const char* kFilmDecoderFlag = "--film-decoder";

// The exit code of the decoder when the command line asks for it; nothing otherwise.
std::optional<int> ServeFilmDecoderIfAsked(int argc, char** argv);

// Answers on `fd` until the peer closes it; returns the process's exit code.
int ServeFilmDecoder(int fd);

}  // namespace engine::video
