#pragma once
// The libav functions the video code calls, found at run time. libav and what it pulls in
// (codec, network and subtitle libraries) are megabytes of pages the app only needs while
// the splash film plays, so the executable does not link them: the first LibavLease loads
// the libraries and the last one unloads them. Private to the video module (libav types).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>
#include <vector>

namespace engine::video {

// Each function with the library that exports it; one list serves the table and its loading.
#define WENDRIX_LIBAV_FUNCTIONS(X)                                                              \
  X(avutil, av_frame_alloc) X(avutil, av_frame_free) X(avutil, av_frame_unref)                  \
  X(avutil, av_strerror) X(avutil, av_rescale_q) X(avutil, av_pix_fmt_desc_get)                \
  X(avutil, av_channel_layout_compare) X(avutil, av_channel_layout_copy)                        \
  X(avutil, av_channel_layout_default) X(avutil, av_channel_layout_uninit)                      \
  X(swresample, swr_alloc_set_opts2) X(swresample, swr_init) X(swresample, swr_free)            \
  X(swresample, swr_get_out_samples) X(swresample, swr_convert)                                 \
  X(swscale, sws_getCachedContext) X(swscale, sws_freeContext) X(swscale, sws_scale)            \
  X(swscale, sws_getCoefficients) X(swscale, sws_setColorspaceDetails)                          \
  X(avcodec, avcodec_find_decoder) X(avcodec, avcodec_alloc_context3)                           \
  X(avcodec, avcodec_parameters_to_context) X(avcodec, avcodec_open2)                           \
  X(avcodec, avcodec_free_context) X(avcodec, avcodec_flush_buffers)                            \
  X(avcodec, avcodec_send_packet) X(avcodec, avcodec_receive_frame) X(avcodec, av_packet_alloc) \
  X(avcodec, av_packet_free) X(avcodec, av_packet_move_ref) X(avcodec, av_packet_unref)         \
  X(avformat, avformat_open_input) X(avformat, avformat_close_input)                            \
  X(avformat, avformat_find_stream_info) X(avformat, av_find_best_stream)                       \
  X(avformat, av_read_frame) X(avformat, avformat_seek_file) X(avformat, av_guess_frame_rate)

struct LibavApi {
#define WENDRIX_LIBAV_MEMBER(library, name) decltype(&::name) name = nullptr;
  WENDRIX_LIBAV_FUNCTIONS(WENDRIX_LIBAV_MEMBER)
#undef WENDRIX_LIBAV_MEMBER
};

// The file names of the libraries, in load order (each stands on the ones before it), with
// the major versions of the headers this was built against: "libavutil.so.57", ...
std::vector<std::string> LibavLibraryFiles();

// Keeps the libraries loaded while it holds them. Leases share one loading: the libraries
// go when the last lease is released.
class LibavLease {
 public:
  LibavLease() = default;
  LibavLease(const LibavLease&) = delete;
  LibavLease& operator=(const LibavLease&) = delete;
  ~LibavLease() { Release(); }

  // Loads the libraries unless another lease already did. False, with `error` naming the
  // library or function that is missing, when they cannot be loaded; nothing is held then.
  bool Acquire(std::string& error, const std::vector<std::string>& files = LibavLibraryFiles());
  void Release();
  bool Held() const { return _held; }

 private:
  bool _held = false;
};

// The table of the loaded libraries: call it only while a lease is held.
const LibavApi& Libav();

}  // namespace engine::video
