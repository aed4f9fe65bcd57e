/*
 * Speaks a line by running a separate program that writes a scratch WAV file, then loads that
 * file, deletes it, mixes it to one channel, resamples it and trims the silence. Failures come
 * back as an empty result with a reason in `error`, which is left untouched on success.
 */
#include "content/sound/EspeakVoice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "content/sound/Resample.h"
#include "engine/audio/WavFile.h"

extern char** environ;

namespace content::sound {
namespace {

// The process id separates programs running at once, and the atomic counter separates calls within
// one, including calls from several threads.
std::string ScratchWavPath() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path();
  return (dir / ("wendrix-voice-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".wav"))
      .string();
}

// Runs argv[0] (searched on PATH) with its output thrown away; the exit code, or -1 when
// it could not be started.
int RunQuietly(const std::vector<std::string>& args, std::string& error) {
  // These pointers look into the strings of `args`, which must stay alive and unchanged until the
  // spawn returns. The list has to end in a null pointer.
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so the message is made from rc and not from
  // errno.
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    error = args[0] + " could not be started: " + std::strerror(rc);
    return -1;
  }
  int status = 0;
  // A signal can interrupt the wait before the child ends, so EINTR means wait again. Waiting also
  // reaps the child, which would otherwise linger as a zombie.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = "lost track of " + args[0];
      return -1;
    }
  }
  // The exit code has meaning only after a normal exit, so this test comes first.
  if (!WIFEXITED(status)) {
    error = args[0] + " was stopped by a signal";
    return -1;
  }
  int code = WEXITSTATUS(status);
  // The child reports a failed exec as 127 (no such program on PATH).
  if (code != 0) error = args[0] + " exited with code " + std::to_string(code);
  return code;
}

}  // namespace

std::optional<Samples> SpeakWithEspeak(const std::string& text, const EspeakSettings& s, std::string& error) {
  std::string file = ScratchWavPath();
  std::vector<std::string> args = {s.program, "-v", s.voice};
  auto option = [&](const char* flag, int value) {
    args.push_back(flag);
    args.push_back(std::to_string(value));
  };
  option("-p", s.pitch);
  option("-s", s.speed);
  option("-a", s.amplitude);
  option("-g", s.wordGap);
  // "--" keeps a line that starts with "-" from being read as an option.
  for (const std::string& tail : {std::string("-w"), file, std::string("--"), text}) args.push_back(tail);
  int code = RunQuietly(args, error);
  std::shared_ptr<const engine::audio::AudioClip> clip;
  if (code == 0) {
    clip = engine::audio::LoadWavFile(file);
    if (!clip) error = s.program + " wrote no readable sound";
  }
  // Reached on failure too, so a half-written file does not stay behind. The error_code form keeps
  // a file that cannot be removed from throwing.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  if (!clip) return std::nullopt;
  // espeak-ng speaks mono; average the channels in case a build of it does not.
  int ch = clip->Channels();
  auto src = clip->Samples();
  // Samples are interleaved, so channel c of frame f is at f * ch + c. One channel passes through
  // unchanged.
  Samples mono(static_cast<std::size_t>(clip->Frames()));
  for (std::size_t f = 0; f < mono.size(); ++f) {
    float sum = 0;
    for (int c = 0; c < ch; ++c) sum += src[f * ch + c];
    mono[f] = sum / ch;
  }
  Samples out = Resample(mono, clip->SampleRate(), kSampleRate);
  TrimSilence(out, 0.004f);
  // Less than a twentieth of a second left after trimming counts as silence.
  if (out.size() < static_cast<std::size_t>(kSampleRate / 20)) {
    error = s.program + " spoke nothing audible";
    return std::nullopt;
  }
  return out;
}

}  // namespace content::sound
