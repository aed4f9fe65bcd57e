/*
 * Turns RGBA pictures and interleaved stereo floats into an MP4 file through libav. Open checks
 * the settings, then prepares the muxer, the encoders with their streams, and finally the file
 * with its header. WriteFrame converts a picture to YUV and WriteAudio gathers samples into
 * encoder-sized frames; both pass through Encode, which hands the finished packets to the shared
 * muxer. Timestamps come from running counters, so callers supply pictures in order at the fixed
 * rate. After a libav error the writer refuses more input until it is opened again, and Finish
 * must drain the encoders and write the trailer before the file is complete.
 */
#include "content/video/VideoWriter.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/video/LibavHandles.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace content::video {
namespace {

using engine::Log;
using engine::video::CodecContextPtr;
using engine::video::FramePtr;
using engine::video::LibavError;
using engine::video::PacketPtr;
using engine::video::ScalerPtr;

// avformat_free_context does not close a file opened with avio_open, so the closer does that
// first. pb is still null when opening stopped before OpenFile.
struct OutputFormatCloser {
  void operator()(AVFormatContext* c) const {
    if (c->pb) avio_closep(&c->pb);
    avformat_free_context(c);
  }
};
using OutputFormatPtr = std::unique_ptr<AVFormatContext, OutputFormatCloser>;

// Returns the complaint, or an empty string when the settings pass. Sizes must be even because
// yuv420p stores colour at half the width and height: 1080x1920 passes, 1081x1920 does not. A
// sample rate inside the range may still be refused by the encoder when OpenAudio opens it.
std::string CheckSettings(const VideoWriterSettings& s) {
  if (s.width <= 0 || s.height <= 0 || s.width % 2 || s.height % 2)
    return "size " + std::to_string(s.width) + "x" + std::to_string(s.height) + " must be positive and even";
  if (s.frameRate <= 0 || s.frameRate > 240)
    return "frame rate " + std::to_string(s.frameRate) + " is out of range";
  if (s.withAudio && (s.audioSampleRate < 8000 || s.audioSampleRate > 96000))
    return "sample rate " + std::to_string(s.audioSampleRate) + " is out of range";
  return {};
}

const AVCodec* FindVideoEncoder() {
  const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
  return codec ? codec : avcodec_find_encoder(AV_CODEC_ID_MPEG4);
}

// Call this before avcodec_open2, which reads these options.
void SetVideoQuality(AVCodecContext& ctx, const AVCodec& codec, int quality) {
  if (std::string(codec.name) == "libx264") {
    av_opt_set(ctx.priv_data, "preset", "medium", 0);
    av_opt_set_int(ctx.priv_data, "crf", quality, 0);
    return;
  }
  // MPEG-4 part 2 has no rate factor; a fixed quantiser keeps the same steady quality.
  ctx.flags |= AV_CODEC_FLAG_QSCALE;
  // Integer division maps the x264-style scale onto quantisers 2 to 31: quality 23 gives 23 / 6 =
  // 3, while quality 5 gives 0 and is raised to 2. FF_QP2LAMBDA converts the result to libav's
  // lambda units.
  ctx.global_quality = FF_QP2LAMBDA * std::clamp(quality / 6, 2, 31);
}

}  // namespace

struct VideoWriter::Impl {
  // The shared handles free through the video module's run-time table of libav, which a
  // lease fills; the bake links libav, so this only finds the libraries already there.
  Impl() {
    std::string missing;
    if (!libav.Acquire(missing)) Log::Error("VideoWriter: " + missing);
  }

  engine::video::LibavLease libav;  // first, so it outlives every handle below
  std::string path;
  VideoWriterSettings settings;
  OutputFormatPtr format;
  CodecContextPtr video;
  CodecContextPtr audio;
  AVStream* videoStream = nullptr;  // owned by format
  AVStream* audioStream = nullptr;  // owned by format
  ScalerPtr scaler;
  FramePtr picture;
  FramePtr sound;
  PacketPtr packet{av_packet_alloc()};
  // Counted in ticks of each encoder's time base: one picture for video, one sample per channel
  // for audio. At 30 pictures a second, video tick 45 is 1.5 seconds.
  std::int64_t nextVideoPts = 0;
  std::int64_t nextAudioPts = 0;
  // Sound waiting for a whole encoder frame, split into channels as AAC wants it.
  std::vector<float> left;
  std::vector<float> right;
  // Samples before this index are already encoded. Moving the index avoids shifting both vectors
  // after each frame; WriteAudio erases the used part on its next call.
  std::size_t pendingStart = 0;
  bool failed = false;

  bool Open(const std::string& file, const VideoWriterSettings& s);
  bool Fail(const std::string& what, int code);
  bool OpenVideo();
  bool OpenAudio();
  bool OpenFile();
  bool Encode(AVCodecContext* ctx, AVStream* stream, const AVFrame* frame);
  bool EncodeAudioFrame(int frames);
  bool FlushAudio();
  void Close(bool removeFile);
  std::size_t Pending() const { return left.size() - pendingStart; }
};

// Returns false so that callers can fail in one statement. A code of 0 means libav gave no reason,
// and only the message is logged. The failed flag stays set until the next Open.
bool VideoWriter::Impl::Fail(const std::string& what, int code) {
  std::string reason = code < 0 ? ": " + LibavError(code) : std::string();
  Log::Error("VideoWriter: cannot write " + path + ": " + what + reason);
  failed = true;
  return false;
}

bool VideoWriter::Impl::Open(const std::string& file, const VideoWriterSettings& s) {
  path = file;
  settings = s;
  failed = false;
  nextVideoPts = nextAudioPts = 0;
  if (std::string bad = CheckSettings(s); !bad.empty()) return Fail(bad, 0);
  AVFormatContext* raw = nullptr;
  int rc = avformat_alloc_output_context2(&raw, nullptr, "mp4", file.c_str());
  if (rc < 0) return Fail("no MP4 muxer", rc);
  format.reset(raw);
  // No version strings or clock times in the file, so a rebuild makes the same bytes.
  format->flags |= AVFMT_FLAG_BITEXACT;
  // The header describes the streams, so both must exist before OpenFile writes it. The chain
  // stops at the first failure, and VideoWriter::Open then cleans up.
  return OpenVideo() && (!s.withAudio || OpenAudio()) && OpenFile();
}

bool VideoWriter::Impl::OpenVideo() {
  const AVCodec* codec = FindVideoEncoder();
  if (!codec) return Fail("no H.264 or MPEG-4 encoder", 0);
  video.reset(avcodec_alloc_context3(codec));
  AVCodecContext& ctx = *video;
  ctx.width = settings.width;
  ctx.height = settings.height;
  ctx.time_base = {1, settings.frameRate};
  ctx.framerate = {settings.frameRate, 1};
  ctx.pix_fmt = AV_PIX_FMT_YUV420P;
  ctx.gop_size = settings.frameRate * 2;  // a key frame every two seconds keeps seeks short
  ctx.thread_count = 1;                   // threaded encoders may vary run to run
  ctx.flags |= AV_CODEC_FLAG_BITEXACT;
  ctx.color_range = AVCOL_RANGE_MPEG;  // what swscale makes from RGB by default
  ctx.colorspace = AVCOL_SPC_SMPTE170M;
  // MP4 keeps the codec's setup data in the file header rather than in the packets. The encoder
  // must know this before it is opened, and the parameters are copied to the stream afterwards so
  // that they include that data.
  if (format->oformat->flags & AVFMT_GLOBALHEADER) ctx.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  SetVideoQuality(ctx, *codec, settings.quality);
  if (int rc = avcodec_open2(&ctx, codec, nullptr); rc < 0) return Fail("video encoder", rc);
  videoStream = avformat_new_stream(format.get(), nullptr);
  if (!videoStream) return Fail("no video stream", 0);
  avcodec_parameters_from_context(videoStream->codecpar, &ctx);
  videoStream->time_base = ctx.time_base;
  videoStream->avg_frame_rate = ctx.framerate;

  picture.reset(av_frame_alloc());
  picture->format = ctx.pix_fmt;
  picture->width = ctx.width;
  picture->height = ctx.height;
  if (int rc = av_frame_get_buffer(picture.get(), 0); rc < 0) return Fail("picture buffer", rc);
  // Bit-exact, accurately rounded scaling: the fast paths differ between CPUs.
  scaler.reset(sws_getContext(ctx.width, ctx.height, AV_PIX_FMT_RGBA, ctx.width, ctx.height, ctx.pix_fmt,
                              SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr));
  return scaler ? true : Fail("no RGBA to yuv420p scaler", 0);
}

bool VideoWriter::Impl::OpenAudio() {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (!codec) return Fail("no AAC encoder", 0);
  audio.reset(avcodec_alloc_context3(codec));
  AVCodecContext& ctx = *audio;
  ctx.sample_fmt = AV_SAMPLE_FMT_FLTP;
  ctx.sample_rate = settings.audioSampleRate;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  av_channel_layout_copy(&ctx.ch_layout, &stereo);
  ctx.bit_rate = 128000;
  ctx.time_base = {1, settings.audioSampleRate};
  ctx.thread_count = 1;
  ctx.flags |= AV_CODEC_FLAG_BITEXACT;
  if (format->oformat->flags & AVFMT_GLOBALHEADER) ctx.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (int rc = avcodec_open2(&ctx, codec, nullptr); rc < 0) return Fail("AAC encoder", rc);
  audioStream = avformat_new_stream(format.get(), nullptr);
  if (!audioStream) return Fail("no audio stream", 0);
  avcodec_parameters_from_context(audioStream->codecpar, &ctx);
  audioStream->time_base = ctx.time_base;

  sound.reset(av_frame_alloc());
  sound->format = ctx.sample_fmt;
  sound->sample_rate = ctx.sample_rate;
  // The encoder sets frame_size while opening, so this buffer can only be sized after
  // avcodec_open2.
  sound->nb_samples = ctx.frame_size;
  av_channel_layout_copy(&sound->ch_layout, &ctx.ch_layout);
  if (int rc = av_frame_get_buffer(sound.get(), 0); rc < 0) return Fail("sound buffer", rc);
  return true;
}

bool VideoWriter::Impl::OpenFile() {
  if (int rc = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE); rc < 0)
    return Fail("cannot create the file", rc);
  // The index goes first so a player can start before it has read the whole file.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "movflags", "+faststart", 0);
  int rc = avformat_write_header(format.get(), &options);
  av_dict_free(&options);
  return rc < 0 ? Fail("header", rc) : true;
}

// Sends one frame and writes out whatever packets are ready, which may be none or several because
// encoders hold frames back. A null frame starts the final drain, after which the encoder accepts
// no more input.
bool VideoWriter::Impl::Encode(AVCodecContext* ctx, AVStream* stream, const AVFrame* frame) {
  if (int rc = avcodec_send_frame(ctx, frame); rc < 0) return Fail("encoding", rc);
  while (true) {
    int rc = avcodec_receive_packet(ctx, packet.get());
    // EAGAIN means the encoder wants more input; EOF means the drain is complete.
    if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
    if (rc < 0) return Fail("encoding", rc);
    // The muxer may replace the stream's time base when it writes the header. If it chose 1/15360,
    // picture 2 at 1/30 becomes 2 * 15360 / 30 = 1024.
    av_packet_rescale_ts(packet.get(), ctx->time_base, stream->time_base);
    packet->stream_index = stream->index;
    // The muxer takes over the packet's data and leaves the packet blank, so the same one serves
    // the next round.
    if ((rc = av_interleaved_write_frame(format.get(), packet.get())) < 0) return Fail("writing", rc);
  }
}

// Needs frames to be no more than both Pending() and the encoder's frame size.
bool VideoWriter::Impl::EncodeAudioFrame(int frames) {
  // The encoder may still hold a reference to the previous buffer; this gives the frame its own
  // copy before it is overwritten.
  if (int rc = av_frame_make_writable(sound.get()); rc < 0) return Fail("sound buffer", rc);
  int size = audio->frame_size;
  auto* l = reinterpret_cast<float*>(sound->data[0]);
  auto* r = reinterpret_cast<float*>(sound->data[1]);
  auto from = static_cast<std::ptrdiff_t>(pendingStart);
  std::copy_n(left.begin() + from, frames, l);
  std::copy_n(right.begin() + from, frames, r);
  std::fill(l + frames, l + size, 0.0f);
  std::fill(r + frames, r + size, 0.0f);
  pendingStart += static_cast<std::size_t>(frames);
  // The last frame may be short when the encoder allows it; otherwise it is padded.
  bool shortAllowed = audio->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
  sound->nb_samples = shortAllowed ? frames : size;
  sound->pts = nextAudioPts;
  nextAudioPts += frames;
  return Encode(audio.get(), audioStream, sound.get());
}

bool VideoWriter::Impl::FlushAudio() {
  // WriteAudio has already encoded the whole frames, so what is left is shorter than one frame and
  // fits the buffer.
  if (Pending() > 0 && !EncodeAudioFrame(static_cast<int>(Pending()))) return false;
  return Encode(audio.get(), audioStream, nullptr);
}

void VideoWriter::Impl::Close(bool removeFile) {
  // Freeing the format closes the file before it may be removed, since some platforms refuse to
  // delete an open file. It also frees the streams, hence the cleared pointers below. The path and
  // picture counter survive, so FramesWritten still answers after Finish.
  format.reset();
  video.reset();
  audio.reset();
  videoStream = audioStream = nullptr;
  scaler.reset();
  picture.reset();
  sound.reset();
  left.clear();
  right.clear();
  pendingStart = 0;
  std::error_code ignored;
  if (removeFile) std::filesystem::remove(path, ignored);
}

VideoWriter::VideoWriter() : _impl(std::make_unique<Impl>()) {}

VideoWriter::~VideoWriter() {
  if (IsOpen()) Finish();
}

bool VideoWriter::Open(const std::string& path, const VideoWriterSettings& settings) {
  if (IsOpen()) Finish();
  if (_impl->Open(path, settings)) return true;
  _impl->Close(true);
  return false;
}

bool VideoWriter::WriteFrame(std::span<const std::uint8_t> rgba) {
  Impl& impl = *_impl;
  if (!impl.format || impl.failed) return false;
  int w = impl.settings.width;
  int h = impl.settings.height;
  // Widening before multiplying keeps large sizes from overflowing int. A short picture is skipped
  // without marking the writer failed or advancing the timestamp, so the next one takes its place.
  if (rgba.size() < static_cast<std::size_t>(w) * h * 4) {
    Log::Error("VideoWriter: a picture for " + impl.path + " is smaller than " + std::to_string(w) + "x" +
               std::to_string(h) + " RGBA; skipped");
    return false;
  }
  if (int rc = av_frame_make_writable(impl.picture.get()); rc < 0) return impl.Fail("picture buffer", rc);
  const std::uint8_t* src[4] = {rgba.data(), nullptr, nullptr, nullptr};
  int srcStride[4] = {w * 4, 0, 0, 0};
  sws_scale(impl.scaler.get(), src, srcStride, 0, h, impl.picture->data, impl.picture->linesize);
  impl.picture->pts = impl.nextVideoPts++;
  return impl.Encode(impl.video.get(), impl.videoStream, impl.picture.get());
}

bool VideoWriter::WriteAudio(std::span<const float> stereo) {
  Impl& impl = *_impl;
  if (!impl.format || impl.failed) return false;
  if (!impl.audio) {
    Log::Warning("VideoWriter: " + impl.path + " was opened without sound; samples dropped");
    return false;
  }
  if (impl.pendingStart > 0) {
    auto used = static_cast<std::ptrdiff_t>(impl.pendingStart);
    impl.left.erase(impl.left.begin(), impl.left.begin() + used);
    impl.right.erase(impl.right.begin(), impl.right.begin() + used);
    impl.pendingStart = 0;
  }
  // Splits left-right pairs into two channels; an unpaired last value is ignored. With a frame
  // size of 1024, 3000 floats give 1500 samples per channel: one frame is encoded and 476 wait.
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    impl.left.push_back(stereo[i]);
    impl.right.push_back(stereo[i + 1]);
  }
  auto size = static_cast<std::size_t>(impl.audio->frame_size);
  while (impl.Pending() >= size)
    if (!impl.EncodeAudioFrame(static_cast<int>(size))) return false;
  return true;
}

bool VideoWriter::Finish() {
  Impl& impl = *_impl;
  if (!impl.format) return false;
  // Both encoders must be drained before the trailer, because the index describes the packets
  // written. After an earlier failure nothing is drained, and Close removes the partial file.
  bool ok = !impl.failed && impl.Encode(impl.video.get(), impl.videoStream, nullptr) &&
            (!impl.audio || impl.FlushAudio());
  if (ok) {
    if (int rc = av_write_trailer(impl.format.get()); rc < 0) ok = impl.Fail("index", rc);
  }
  impl.Close(!ok);
  return ok;
}

// A writer that failed while writing still counts as open until Finish or another Open closes it.
bool VideoWriter::IsOpen() const { return _impl->format != nullptr; }

std::string VideoWriter::VideoCodecName() const {
  const AVCodec* codec = FindVideoEncoder();
  return codec ? codec->name : "";
}

// Counts pictures handed to the encoder, including ones it still holds back. The next Open resets
// it.
int VideoWriter::FramesWritten() const { return static_cast<int>(_impl->nextVideoPts); }

}  // namespace content::video
