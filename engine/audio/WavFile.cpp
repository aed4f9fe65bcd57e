/*
 * Turns WAV bytes into audio clips and clips back into 16-bit WAV bytes. LoadWavFile checks the
 * size, reads the whole file and passes the bytes to DecodeWav, which walks the chunks, has
 * ParseFormat vet the format, and only then converts samples. The later arithmetic relies on that
 * vetting: channel count, sample width and block size are known to agree before anything is
 * divided or indexed. Each refusal logs one line and returns null. EncodeWav16 goes the other way
 * and shares no state with the readers.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Anything above this is a garbled header rather than a real recording.
constexpr std::uint32_t kMaxSampleRate = 768000;
// A toddler toy's sounds are seconds long; refuse to allocate for a multi-gigabyte file.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

// WAV numbers are little-endian, so the low byte comes first: 0x44, 0xAC gives 0xAC44, which is
// 44100. The caller must have checked that two bytes are there.
std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Read32(const std::uint8_t* p) {
  // Each byte is widened before shifting; a top byte of 0x80 or more would otherwise be shifted
  // into the sign bit of an int.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Compares exactly four bytes with no terminator, so p needs four readable bytes and case and
// spaces count, as in "fmt ".
bool IsTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }
// Makes a chunk tag fit for a log line: bytes outside printable ASCII become '?', so a garbled
// header cannot put control characters in the log.
std::string TagText(const std::uint8_t* p) {
  std::string text;
  for (int i = 0; i < 4; ++i) text += (p[i] >= 32 && p[i] < 127) ? static_cast<char>(p[i]) : '?';
  return text;
}

struct Format {
  // Once ParseFormat succeeds this is PCM or float, never extensible, so decoding has just two
  // cases to tell apart.
  std::uint16_t tag = 0;
  int channels = 0;
  std::uint32_t sampleRate = 0;
  int bits = 0;
  // Bytes per frame, covering all channels.
  int blockAlign = 0;
};

// Failures are carried as text so the one log line can name the file and the reason.
struct FormatResult {
  // Empty exactly when parsing failed, and then `error` holds the reason.
  std::optional<Format> format;
  std::string error;
};

FormatResult ParseFormat(std::span<const std::uint8_t> body) {
  if (body.size() < 16)
    return {std::nullopt, "format chunk is " + std::to_string(body.size()) + " bytes, needs 16"};
  Format f;
  f.tag = Read16(&body[0]);
  f.channels = Read16(&body[2]);
  f.sampleRate = Read32(&body[4]);
  f.blockAlign = Read16(&body[12]);
  f.bits = Read16(&body[14]);
  // The extension's own size field must be at least 22, which with the 18 bytes before it makes
  // the 40 required here. The width is still taken from `bits`, the container size.
  if (f.tag == kFormatExtensible) {
    // The real format sits in the first two bytes of the sub-format GUID.
    if (body.size() < 40 || Read16(&body[16]) < 22)
      return {std::nullopt, "extensible format chunk is too short"};
    f.tag = Read16(&body[24]);
  }
  if (f.tag != kFormatPcm && f.tag != kFormatFloat)
    return {std::nullopt,
            "unsupported encoding " + std::to_string(f.tag) + " (only PCM and IEEE float are read)"};
  if (f.channels != 1 && f.channels != 2)
    return {std::nullopt, std::to_string(f.channels) + " channels (only mono and stereo)"};
  if (f.sampleRate == 0 || f.sampleRate > kMaxSampleRate)
    return {std::nullopt, "sample rate " + std::to_string(f.sampleRate)};
  bool bitsOk =
      f.tag == kFormatFloat ? f.bits == 32 : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  if (!bitsOk)
    return {std::nullopt,
            std::to_string(f.bits) + "-bit " + (f.tag == kFormatFloat ? "float" : "PCM") + " samples"};
  // Stereo 24-bit must give 2 * 24 / 8 = 6. Since channels and bits are already known to be valid,
  // passing this also means the block size is not zero, and DecodeWav divides by it.
  if (f.blockAlign != f.channels * f.bits / 8)
    return {std::nullopt, "block size " + std::to_string(f.blockAlign) + " does not match " +
                              std::to_string(f.channels) + " channels of " + std::to_string(f.bits) +
                              " bits"};
  return {f, {}};
}

// Converts one sample at p to float. Integer formats are divided by the size of their most
// negative value, so they land in [-1, 1); float samples pass through unclamped.
float DecodeSample(const std::uint8_t* p, const Format& f) {
  if (f.tag == kFormatFloat) {
    float v;
    // Copied rather than read through a float pointer, because a chunk body may start at any
    // alignment.
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  switch (f.bits) {
    case 8:
      // 8-bit WAV is unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives about
      // 0.992.
      return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(Read16(p))) / 32768.0f;
    case 24: {
      // Shift into the top of a 32-bit word so the sign comes along.
      std::uint32_t raw = (static_cast<std::uint32_t>(p[0]) << 8) | (static_cast<std::uint32_t>(p[1]) << 16) |
                          (static_cast<std::uint32_t>(p[2]) << 24);
      // The low byte of the word stays zero, so the 32-bit divisor fits: bytes 00 00 80 become
      // 0x80000000, which is -1.
      return static_cast<float>(static_cast<std::int32_t>(raw)) / 2147483648.0f;
    }
    default:
      return static_cast<float>(static_cast<std::int32_t>(Read32(p))) / 2147483648.0f;
  }
}

// Returns null so that a caller can log and leave in one statement.
std::shared_ptr<const AudioClip> Fail(const std::string& name, const std::string& why) {
  Log::Error("Audio: cannot read WAV '" + name + "': " + why);
  return nullptr;
}

}  // namespace

std::shared_ptr<const AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.size() < 12) return Fail(name, "file is " + std::to_string(bytes.size()) + " bytes");
  if (!IsTag(&bytes[0], "RIFF") || !IsTag(&bytes[8], "WAVE")) return Fail(name, "not a RIFF/WAVE file");
  // Streaming writers leave the RIFF size at 0 or too large; trust it only to cut a file short.
  std::size_t end = bytes.size();
  // Widened to 64 bits so that adding the 8 bytes of tag and size cannot wrap when the field is
  // near its maximum. A field of 0 gives 8, which is under 12 and therefore ignored.
  std::uint64_t riffEnd = static_cast<std::uint64_t>(Read32(&bytes[4])) + 8;
  if (riffEnd >= 12 && riffEnd < end) end = static_cast<std::size_t>(riffEnd);

  // Format and data are only collected in the loop and combined after it, so they may come in
  // either order.
  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  std::size_t pos = 12;
  while (pos < end) {
    if (end - pos < 8) return Fail(name, "truncated chunk header at byte " + std::to_string(pos));
    const std::uint8_t* header = &bytes[pos];
    std::uint32_t size = Read32(header + 4);
    pos += 8;
    // Compared with what remains rather than as pos + size, which could overflow where size_t is
    // 32 bits. The check above guarantees pos is not past end.
    if (size > end - pos)
      return Fail(name, "chunk '" + TagText(header) + "' claims " + std::to_string(size) +
                            " bytes but only " + std::to_string(end - pos) + " remain");
    std::span<const std::uint8_t> body = bytes.subspan(pos, size);
    if (IsTag(header, "fmt ")) {
      if (format) return Fail(name, "two format chunks");
      FormatResult parsed = ParseFormat(body);
      if (!parsed.format) return Fail(name, parsed.error);
      format = parsed.format;
    } else if (IsTag(header, "data")) {
      if (haveData) return Fail(name, "two data chunks");
      data = body;
      haveData = true;
    }
    // Chunks are word aligned: an odd-sized body is followed by one pad byte, which a
    // careless writer may leave off the very last chunk.
    pos += size;
    if ((size & 1u) != 0 && pos < end) ++pos;
  }
  if (!format) return Fail(name, "no format chunk");
  if (!haveData) return Fail(name, "no data chunk");
  std::size_t frameBytes = static_cast<std::size_t>(format->blockAlign);
  // Rounds down, so a partial last frame is dropped: 10 data bytes of 16-bit stereo make 2 frames
  // and leave 2 bytes unused.
  std::size_t frames = data.size() / frameBytes;
  if (frames == 0) return Fail(name, "no samples");

  std::size_t sampleBytes = static_cast<std::size_t>(format->bits / 8);
  std::size_t count = frames * static_cast<std::size_t>(format->channels);
  if (format->tag != kFormatFloat && format->bits == 16) {
    // Kept as they are: half the memory of floats, and nothing lost.
    std::vector<std::int16_t> pcm(count);
    for (std::size_t i = 0; i < count; ++i) pcm[i] = static_cast<std::int16_t>(Read16(&data[i * 2]));
    return AudioClip::FromPcm16(name, std::move(pcm), format->channels, static_cast<int>(format->sampleRate));
  }
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = DecodeSample(&data[i * sampleBytes], *format);
  return AudioClip::FromSamples(name, std::move(samples), format->channels,
                                static_cast<int>(format->sampleRate));
}

std::shared_ptr<const AudioClip> LoadWavFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing. The size is
  // needed before the buffer is allocated, so the limit is checked first.
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    Log::Error("Audio: cannot open '" + path + "': " + ec.message());
    return nullptr;
  }
  if (size > kMaxFileBytes) {
    Log::Error("Audio: '" + path + "' is " + std::to_string(size) + " bytes, too large for a clip");
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A short read also makes the stream false, so a file that shrank after it was measured is
  // refused, not decoded with zeros at its end.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    Log::Error("Audio: cannot read '" + path + "'");
    return nullptr;
  }
  return DecodeWav(bytes, std::filesystem::path(path).stem().string());
}

namespace {
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

// Writes a 44-byte header and then the samples; the order of the Put calls is the file layout.
std::vector<std::uint8_t> EncodeWav16(const AudioClip& clip) {
  auto samples = clip.Samples();
  auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  auto channels = static_cast<std::uint32_t>(clip.Channels());
  auto rate = static_cast<std::uint32_t>(clip.SampleRate());
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts everything after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // header, then the samples.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, channels);
  Put32(out, rate);
  // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  Put32(out, rate * channels * 2);
  Put16(out, channels * 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : samples) {
    // Scaling by 32767 keeps +1 within 16 bits; -1 becomes -32767, so -32768 is never written.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put16(out, static_cast<std::uint16_t>(v));
  }
  return out;
}

}  // namespace engine::audio
