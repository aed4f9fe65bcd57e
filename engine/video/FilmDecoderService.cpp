/*
 * Serves one film to the app over the inherited socket. A loop takes one request at a time, passes
 * it to a single InProcessFilm and sends one answer for each kind it knows, while log lines go out
 * as messages on the same channel. The loop also remembers which picture's pixels went out last,
 * so that a repeated picture costs only a small header.
 */
#include "engine/video/FilmDecoderService.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/video/FilmChannel.h"
#include "engine/video/InProcessFilm.h"

namespace engine::video {
namespace {

using film::Kind;

// The answer has the same four fields whether or not the film opened, because FilmProcess::Open
// reads them all before it looks at `ok`.
void AnswerOpen(film::Channel& channel, InProcessFilm& source, film::Reader in) {
  std::string path;
  bool ok = in.GetString(path) && source.Open(path);
  film::Writer out;
  out.Put<std::uint8_t>(ok).Put<std::int32_t>(source.Width()).Put<std::int32_t>(source.Height());
  out.Put<double>(source.Duration());
  channel.Send(Kind::Opened, out.bytes);
}

// `sentIndex` is the index of the last picture whose pixels went out.
void AnswerFrame(film::Channel& channel, InProcessFilm& source, film::Reader in, std::uint64_t& sentIndex) {
  double seconds = 0;
  in.Get(seconds);
  const VideoFrame* frame = source.FrameAt(seconds);
  film::Writer out;
  out.Put<std::uint8_t>(frame != nullptr).Put<std::uint8_t>(source.EndReached());
  if (frame) {
    out.Put<std::uint64_t>(frame->index).Put<double>(frame->time);
    out.Put<std::int32_t>(frame->width).Put<std::int32_t>(frame->height);
    // If picture 7 is asked for twice in a row, the second answer stops after a `fresh` of 0 and
    // the app shows the pixels it holds.
    bool fresh = frame->index != sentIndex;
    out.Put<std::uint8_t>(fresh);
    sentIndex = frame->index;
    if (fresh) {
      // The size followed by the tail gives the layout of PutBytes, which GetBytes reads at the
      // other end.
      out.PutSize(frame->rgba.size());
      channel.Send(Kind::Frame, out.bytes, frame->rgba);
      return;
    }
  }
  channel.Send(Kind::Frame, out.bytes);
}

void AnswerSound(film::Channel& channel, InProcessFilm& source) {
  std::vector<float> samples = source.ReadSound();
  // A view into `samples`, not a copy, so the vector has to live until Send returns.
  std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(samples.data()),
                                      samples.size() * sizeof(float)};
  film::Writer out;
  out.PutSize(bytes.size());
  channel.Send(Kind::SoundData, out.bytes, bytes);
}

}  // namespace

std::optional<int> ServeFilmDecoderIfAsked(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], kFilmDecoderFlag) != 0) return std::nullopt;
  char* end = nullptr;
  long fd = std::strtol(argv[2], &end, 10);
  // "3x" leaves `end` on the x and is refused; numbers below 3 are the standard streams.
  if (!end || *end != '\0' || fd < 3) return 2;
  return ServeFilmDecoder(static_cast<int>(fd));
}

int ServeFilmDecoder(int fd) {
  film::Channel channel(fd);
  Log::SetEchoToStderr(false);
  // The listener holds a reference to `channel`, so it is removed on both ways out, before the
  // channel is destroyed.
  auto forward = Log::Lines().Add([&channel](LogLevel level, const std::string& text) {
    film::Writer out;
    out.Put<std::int32_t>(static_cast<std::int32_t>(level)).PutString(text);
    channel.Send(Kind::Log, out.bytes);
  });
  InProcessFilm source;
  // All ones stands for no picture sent yet.
  std::uint64_t sentIndex = ~std::uint64_t{0};
  film::Message m;
  while (channel.Receive(m, -1)) {
    film::Reader in(m.payload);
    switch (m.kind) {
      case Kind::Open:
        AnswerOpen(channel, source, in);
        sentIndex = ~std::uint64_t{0};
        break;
      case Kind::FrameAt:
        AnswerFrame(channel, source, in, sentIndex);
        break;
      case Kind::Seek: {
        double seconds = 0;
        in.Get(seconds);
        source.Seek(seconds);
        // The app drops its picture on a seek, so the next one needs its pixels even if its index
        // is the same as before.
        sentIndex = ~std::uint64_t{0};
        channel.Send(Kind::Seeked);
        break;
      }
      case Kind::Sound:
        AnswerSound(channel, source);
        break;
      default:
        Log::Error("Video: the film decoder got a message it does not know");
        Log::Lines().Remove(forward);
        return 1;
    }
  }
  Log::Lines().Remove(forward);
  return 0;
}

}  // namespace engine::video
