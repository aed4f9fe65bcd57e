#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/video/AudioResampler.h"
#include "engine/video/AudioSampleQueue.h"
#include "engine/video/LibavHandles.h"
#include "engine/video/RgbaConverter.h"

namespace engine::video {
namespace {

// Sound timestamps jitter by a sample or two; only a real hole or overlap is mended.
constexpr double kAudioSlackSeconds = 0.03;
// A larger jump is a broken timestamp, not a pause, so it is not filled with silence.
constexpr double kLongestAudioGapSeconds = 10.0;

CodecContextPtr OpenDecoder(const AVStream& stream) {
  const AVCodec* codec = Libav().avcodec_find_decoder(stream.codecpar->codec_id);
  if (!codec) return nullptr;
  CodecContextPtr ctx(Libav().avcodec_alloc_context3(codec));
  if (!ctx || Libav().avcodec_parameters_to_context(ctx.get(), stream.codecpar) < 0) return nullptr;
  ctx->pkt_timebase = stream.time_base;
  // One thread: a frame-threaded decoder would run several pictures ahead of the one
  // asked for, and a splash-sized picture decodes in a few milliseconds anyway.
  ctx->thread_count = 1;
  if (Libav().avcodec_open2(ctx.get(), codec, nullptr) < 0) return nullptr;
  return ctx;
}

}  // namespace

struct VideoDecoder::Impl {
  ~Impl() { Close(); }

  std::mutex mutex;
  LibavLease libav;  // held while a file is open; first here so it outlives the handles
  std::string path;
  InputFormatPtr format;
  CodecContextPtr video;
  CodecContextPtr audio;
  int videoStream = -1;
  int audioStream = -1;
  AVRational videoTimeBase{1, 1};
  AVRational audioTimeBase{1, 1};
  std::int64_t videoOrigin = 0;  // pts of the first picture, in video time base units
  double originSeconds = 0.0;
  double frameRate = 0.0;
  double duration = 0.0;

  PacketPtr packet;
  std::deque<PacketPtr> videoPackets;  // read while looking for sound, not yet decoded
  bool demuxEnded = false;
  bool videoFlushed = false;
  bool videoEnded = false;

  // `next` is the look-ahead picture: decoded, not yet due. `current` is on show, and is
  // converted to RGBA only when it changes, so pictures skipped over are never converted.
  FramePtr next;
  FramePtr current;
  FramePtr audioFrame;
  bool hasNext = false;
  bool hasCurrent = false;
  bool shownValid = false;
  double nextTime = 0.0;
  double currentTime = 0.0;
  int framesDecoded = 0;
  RgbaConverter converter;
  VideoFrame shown;

  double clock = 0.0;
  bool endReached = false;
  bool warnedDamage = false;

  AudioResampler resampler;
  AudioSampleQueue sound;
  std::vector<float> converted;
  double audioClock = 0.0;  // time of the next sample to be queued, seconds

  bool Open(const std::string& file);
  bool Fail(const std::string& reason);
  void Close();
  void OpenAudio();
  void ReadShape();
  void ResetPlayback(double seconds);
  void WarnDamage(int code);

  bool DemuxOne();
  bool DecodeVideoFrame(AVFrame* into);
  bool SendNextVideoPacket();
  double FrameTime(const AVFrame& frame) const;
  double FrameInterval() const { return frameRate > 0 ? 1.0 / frameRate : 0.04; }
  const VideoFrame* FrameAt(double seconds, bool& justEnded);
  void Present();
  bool CheckEnd(double seconds);

  void DecodeAudio(const AVPacket* pkt);
  void QueueAudio(const AVFrame& frame);
  void EndAudio();
};

bool VideoDecoder::Impl::Fail(const std::string& reason) {
  Log::Error("Video: cannot open " + path + ": " + reason);
  Close();
  return false;
}

// Back to the closed state, with every libav object freed and the libraries let go. The
// picture index keeps counting across files, so a texture made from an earlier file never
// looks current.
void VideoDecoder::Impl::Close() {
  ResetPlayback(0.0);
  audio.reset();
  video.reset();
  format.reset();
  packet.reset();
  next.reset();
  current.reset();
  audioFrame.reset();
  converter.Reset();
  libav.Release();
  path.clear();
  videoStream = audioStream = -1;
  videoOrigin = 0;
  originSeconds = frameRate = duration = 0.0;
  warnedDamage = shownValid = false;
  shown.rgba = {};
  shown.width = shown.height = 0;
}

bool VideoDecoder::Impl::Open(const std::string& file) {
  path = file;
  std::string missing;
  if (!libav.Acquire(missing)) return Fail("the libav libraries cannot be loaded (" + missing + ")");
  const LibavApi& av = Libav();
  packet.reset(av.av_packet_alloc());
  next.reset(av.av_frame_alloc());
  current.reset(av.av_frame_alloc());
  audioFrame.reset(av.av_frame_alloc());
  if (!packet || !next || !current || !audioFrame) return Fail("out of memory");
  AVFormatContext* raw = nullptr;
  int rc = Libav().avformat_open_input(&raw, file.c_str(), nullptr, nullptr);
  if (rc < 0) return Fail(LibavError(rc));
  format.reset(raw);
  if ((rc = Libav().avformat_find_stream_info(format.get(), nullptr)) < 0) return Fail(LibavError(rc));
  videoStream = Libav().av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (videoStream < 0) return Fail("no video stream");
  video = OpenDecoder(*format->streams[videoStream]);
  if (!video) return Fail("no decoder for its video");
  ReadShape();
  OpenAudio();
  ResetPlayback(0.0);
  return true;
}

void VideoDecoder::Impl::ReadShape() {
  AVStream* stream = format->streams[videoStream];
  videoTimeBase = stream->time_base;
  videoOrigin = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  originSeconds = TimestampSeconds(videoOrigin, videoTimeBase);
  AVRational rate = Libav().av_guess_frame_rate(format.get(), stream, nullptr);
  frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
    duration = TimestampSeconds(stream->duration, videoTimeBase);
  else if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
    duration = static_cast<double>(format->duration) / AV_TIME_BASE;
}

// A film whose sound cannot be decoded still plays, silently.
void VideoDecoder::Impl::OpenAudio() {
  audioStream = Libav().av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, videoStream, nullptr, 0);
  if (audioStream < 0) return;
  audio = OpenDecoder(*format->streams[audioStream]);
  if (!audio) {
    Log::Warning("Video: no decoder for the sound of " + path + "; playing it silent");
    audioStream = -1;
    return;
  }
  audioTimeBase = format->streams[audioStream]->time_base;
}

void VideoDecoder::Impl::ResetPlayback(double seconds) {
  if (video) Libav().avcodec_flush_buffers(video.get());
  if (audio) Libav().avcodec_flush_buffers(audio.get());
  videoPackets.clear();
  demuxEnded = videoFlushed = videoEnded = false;
  hasNext = hasCurrent = false;
  framesDecoded = 0;
  clock = audioClock = seconds;
  endReached = false;
  sound.Clear();
  resampler.Reset();
}

void VideoDecoder::Impl::WarnDamage(int code) {
  if (warnedDamage) return;
  warnedDamage = true;
  Log::Warning("Video: damaged data in " + path + " (" + LibavError(code) + "); skipping it");
}

// Reads one packet: pictures wait in a queue for FrameAt, sound is decoded at once so
// ReadAudio finds it. False at the end of the file.
bool VideoDecoder::Impl::DemuxOne() {
  if (demuxEnded) return false;
  int rc = Libav().av_read_frame(format.get(), packet.get());
  if (rc < 0) {
    if (rc != AVERROR_EOF) WarnDamage(rc);
    demuxEnded = true;
    EndAudio();
    return false;
  }
  if (packet->stream_index == videoStream) {
    videoPackets.emplace_back(Libav().av_packet_alloc());
    Libav().av_packet_move_ref(videoPackets.back().get(), packet.get());
  } else if (packet->stream_index == audioStream) {
    DecodeAudio(packet.get());
  }
  Libav().av_packet_unref(packet.get());
  return true;
}

bool VideoDecoder::Impl::DecodeVideoFrame(AVFrame* into) {
  while (true) {
    int rc = Libav().avcodec_receive_frame(video.get(), into);
    if (rc == 0) return true;
    if (rc != AVERROR(EAGAIN)) return false;  // drained, or the decoder gave up
    if (!SendNextVideoPacket()) return false;
  }
}

bool VideoDecoder::Impl::SendNextVideoPacket() {
  while (videoPackets.empty() && DemuxOne()) {
  }
  if (videoPackets.empty()) {
    if (videoFlushed) return false;
    videoFlushed = true;  // hands back the pictures the decoder still holds
    Libav().avcodec_send_packet(video.get(), nullptr);
    return true;
  }
  PacketPtr pkt = std::move(videoPackets.front());
  videoPackets.pop_front();
  int rc = Libav().avcodec_send_packet(video.get(), pkt.get());
  if (rc < 0 && rc != AVERROR(EAGAIN)) WarnDamage(rc);
  return true;
}

double VideoDecoder::Impl::FrameTime(const AVFrame& frame) const {
  std::int64_t pts = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
  if (pts == AV_NOPTS_VALUE) return (hasCurrent ? currentTime : -FrameInterval()) + FrameInterval();
  return TimestampSeconds(pts - videoOrigin, videoTimeBase);
}

const VideoFrame* VideoDecoder::Impl::FrameAt(double seconds, bool& justEnded) {
  justEnded = false;
  if (!format) return nullptr;
  clock = seconds;
  bool changed = false;
  while (!videoEnded) {
    if (!hasNext) {
      if (!DecodeVideoFrame(next.get())) {
        videoEnded = true;
        break;
      }
      hasNext = true;
      ++framesDecoded;
      nextTime = FrameTime(*next);
    }
    if (nextTime > seconds) break;
    std::swap(current, next);
    hasNext = false;
    hasCurrent = changed = true;
    currentTime = nextTime;
  }
  if (changed) Present();
  justEnded = CheckEnd(seconds);
  return hasCurrent && shownValid ? &shown : nullptr;
}

void VideoDecoder::Impl::Present() {
  if (!converter.Convert(*current, shown)) {
    Log::Warning("Video: cannot convert a picture of " + path);
    return;
  }
  shown.time = currentTime;
  ++shown.index;
  shownValid = true;
}

bool VideoDecoder::Impl::CheckEnd(double seconds) {
  if (endReached) return false;
  bool pastDuration = duration > 0 && seconds >= duration;
  // A cut-short file ends when its last picture has had its time on screen.
  bool ranOut = videoEnded && (!hasCurrent || seconds >= currentTime + FrameInterval());
  endReached = pastDuration || ranOut;
  return endReached;
}

void VideoDecoder::Impl::DecodeAudio(const AVPacket* pkt) {
  if (int rc = Libav().avcodec_send_packet(audio.get(), pkt); rc < 0) {
    if (pkt) WarnDamage(rc);
    return;
  }
  while (Libav().avcodec_receive_frame(audio.get(), audioFrame.get()) == 0) {
    QueueAudio(*audioFrame);
    Libav().av_frame_unref(audioFrame.get());
  }
}

// Places the frame's sound at its timestamp: a hole before it becomes silence and sound
// from before the start (or the Seek target) is cut, so sound stays with the pictures.
void VideoDecoder::Impl::QueueAudio(const AVFrame& frame) {
  converted.clear();
  if (!resampler.Convert(frame, converted)) {
    WarnDamage(AVERROR(EINVAL));
    return;
  }
  std::size_t frames = converted.size() / AudioResampler::kChannels;
  const float* data = converted.data();
  if (frame.pts != AV_NOPTS_VALUE) {
    double gap = TimestampSeconds(frame.pts, audioTimeBase) - originSeconds - audioClock;
    if (gap > kAudioSlackSeconds && gap < kLongestAudioGapSeconds) {
      auto silence = static_cast<std::size_t>(std::lround(gap * kAudioSampleRate));
      sound.PushSilence(silence);
      audioClock += static_cast<double>(silence) / kAudioSampleRate;
    } else if (gap < -kAudioSlackSeconds) {
      auto cut = std::min(frames, static_cast<std::size_t>(std::lround(-gap * kAudioSampleRate)));
      data += cut * AudioResampler::kChannels;
      frames -= cut;
    }
  }
  sound.Push(data, frames);
  audioClock += static_cast<double>(frames) / kAudioSampleRate;
}

void VideoDecoder::Impl::EndAudio() {
  if (!audio) return;
  DecodeAudio(nullptr);
  converted.clear();
  resampler.Drain(converted);
  sound.Push(converted.data(), converted.size() / AudioResampler::kChannels);
}

VideoDecoder::VideoDecoder() : _impl(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const std::string& path) {
  std::lock_guard lock(_impl->mutex);
  _impl->Close();
  return _impl->Open(path);
}

void VideoDecoder::Close() {
  std::lock_guard lock(_impl->mutex);
  _impl->Close();
}

bool VideoDecoder::IsOpen() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->format != nullptr;
}

int VideoDecoder::Width() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->video ? _impl->video->width : 0;
}

int VideoDecoder::Height() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->video ? _impl->video->height : 0;
}

double VideoDecoder::FrameRate() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->frameRate;
}

double VideoDecoder::Duration() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->duration;
}

bool VideoDecoder::HasAudio() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->audio != nullptr;
}

bool VideoDecoder::Seek(double seconds) {
  std::lock_guard lock(_impl->mutex);
  Impl& impl = *_impl;
  if (!impl.format) return false;
  std::int64_t target = impl.videoOrigin + Libav().av_rescale_q(std::llround(seconds * AV_TIME_BASE), AV_TIME_BASE_Q,
                                                        impl.videoTimeBase);
  int rc = Libav().avformat_seek_file(impl.format.get(), impl.videoStream, INT64_MIN, target, target, 0);
  if (rc < 0) {
    Log::Warning("Video: cannot seek in " + impl.path + ": " + LibavError(rc));
    return false;
  }
  impl.ResetPlayback(seconds);
  return true;
}

const VideoFrame* VideoDecoder::FrameAt(double seconds) {
  bool justEnded = false;
  const VideoFrame* frame = nullptr;
  {
    std::lock_guard lock(_impl->mutex);
    frame = _impl->FrameAt(seconds, justEnded);
  }
  if (justEnded) _ended.Invoke();  // outside the lock: a listener may call back in
  return frame;
}

const VideoFrame* VideoDecoder::Advance(double seconds) { return FrameAt(Position() + seconds); }

double VideoDecoder::Position() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->clock;
}

bool VideoDecoder::EndReached() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->endReached;
}

std::size_t VideoDecoder::ReadAudio(float* out, std::size_t frames) {
  std::lock_guard lock(_impl->mutex);
  Impl& impl = *_impl;
  std::size_t got = 0;
  if (impl.audio) {
    while (impl.sound.Frames() < frames && impl.DemuxOne()) {
    }
    got = impl.sound.Pop(out, frames);
  }
  std::fill(out + got * kAudioChannels, out + frames * kAudioChannels, 0.0f);
  return got;
}

int VideoDecoder::FramesDecoded() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->framesDecoded;
}

}  // namespace engine::video
