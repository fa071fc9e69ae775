#include "media/movie_probe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

#include "media/media_check.h"

namespace media {

namespace movie_probe_detail {

using Clock = std::chrono::steady_clock;

// Limits on what one file may cost, whatever it holds.
constexpr auto kTimeLimit = std::chrono::seconds(5);
constexpr const char* kProbeBytes = "2000000";
constexpr const char* kAnalyzeMicroseconds = "2000000";
constexpr int kMaxPackets = 600;
// The containers that a movie file of the device can be; the rest (playlists, image sequences,
// raw streams) may open other files or take any text for a movie.
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,mpegts,mpeg,flv,asf";
// Below this mean brightness (0 to 255) a frame counts as the black opening of a movie.
constexpr int kDarkFrame = 24;

struct FormatCloser {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerFreer {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct DictionaryFreer {
  void operator()(AVDictionary* dictionary) const { av_dict_free(&dictionary); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Scaler = std::unique_ptr<SwsContext, ScalerFreer>;

int pastDeadline(void* deadline) {
  return Clock::now() > *static_cast<Clock::time_point*>(deadline);
}

// FFmpeg's error codes in the operator's words.
std::string reasonOf(int error) {
  switch (error) {
    case AVERROR_INVALIDDATA:
    case AVERROR_DEMUXER_NOT_FOUND:
      return "형식을 알 수 없거나 내용이 손상되었습니다";
    case AVERROR_EOF:
      return "파일이 중간에 끝납니다";
    case AVERROR_EXIT:
      return "너무 오래 걸려 멈추었습니다";
    case AVERROR_PATCHWELCOME:
      return "지원하지 않는 기능을 씁니다";
    case AVERROR(ENOMEM):
      return "메모리가 부족합니다";
    case AVERROR(EACCES):
    case AVERROR(EPERM):
      return "읽을 권한이 없습니다";
    case AVERROR(ENOENT):
      return "파일이 없습니다";
    case AVERROR(EIO):
      return "파일을 읽는 중 오류가 났습니다";
    default:
      return "오류 " + std::to_string(error);
  }
}

// The names that players and cameras show ("H.264"), FFmpeg's own name otherwise.
std::string codecName(AVCodecID id) {
  switch (id) {
    case AV_CODEC_ID_H264:
      return "H.264";
    case AV_CODEC_ID_HEVC:
      return "H.265";
    case AV_CODEC_ID_MPEG4:
      return "MPEG-4";
    case AV_CODEC_ID_MPEG2VIDEO:
      return "MPEG-2";
    case AV_CODEC_ID_AAC:
      return "AAC";
    case AV_CODEC_ID_MP3:
      return "MP3";
    case AV_CODEC_ID_AC3:
      return "AC-3";
    case AV_CODEC_ID_EAC3:
      return "E-AC-3";
    case AV_CODEC_ID_OPUS:
      return "Opus";
    case AV_CODEC_ID_VORBIS:
      return "Vorbis";
    default: {
      const AVCodecDescriptor* descriptor = avcodec_descriptor_get(id);
      std::string name = descriptor != nullptr ? descriptor->name : "?";
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      return name;
    }
  }
}

// The first stream of `type`, cover pictures left out; nullptr when there is none.
AVStream* firstStream(AVFormatContext* format, AVMediaType type) {
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    AVStream* stream = format->streams[i];
    if (stream->codecpar->codec_type == type &&
        !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
      return stream;
  }
  return nullptr;
}

// Where the data that the file's index points at ends; 0 without an index. A movie copied only
// in part still has the whole index at its start (a "fast start" MP4), but not the data.
std::int64_t indexedEnd(AVFormatContext* format) {
  std::int64_t end = 0;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    AVStream* stream = format->streams[i];
    const int count = avformat_index_get_entries_count(stream);
    for (int entry = 0; entry < count; ++entry) {
      const AVIndexEntry* at = avformat_index_get_entry(stream, entry);
      if (at != nullptr) end = std::max(end, at->pos + at->size);
    }
  }
  return end;
}

// The frame scaled into `side` × `side`, in the shape it is shown in (pixels need not be square).
QImage thumbnailOf(const AVFrame& frame, AVRational pixelShape, int side) {
  double width = frame.width;
  if (pixelShape.num > 0 && pixelShape.den > 0) width *= av_q2d(pixelShape);
  const QSize shown =
      QSize(qRound(width), frame.height)
          .scaled(std::min(side, qRound(width)), std::min(side, frame.height), Qt::KeepAspectRatio);
  if (shown.isEmpty()) return {};
  Scaler scaler(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                               shown.width(), shown.height(), AV_PIX_FMT_RGB32, SWS_AREA, nullptr,
                               nullptr, nullptr));
  if (!scaler) return {};
  QImage image(shown, QImage::Format_RGB32);
  std::uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
  int strides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
  sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
  return image;
}

int brightness(const QImage& image) {
  qint64 sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) sum += qGray(line[x]);
  }
  const qint64 pixels = qint64(image.width()) * image.height();
  return pixels == 0 ? 0 : static_cast<int>(sum / pixels);
}

// Reads packets of `stream` and decodes until one frame comes out. 0, or FFmpeg's error.
int decodeOne(AVFormatContext* format, AVCodecContext* codec, const AVStream& stream,
              AVFrame* frame, const Clock::time_point& deadline) {
  Packet packet(av_packet_alloc());
  if (!packet) return AVERROR(ENOMEM);
  for (int read = 0; read < kMaxPackets; ++read) {
    if (Clock::now() > deadline) return AVERROR_EXIT;
    int result = avcodec_receive_frame(codec, frame);
    if (result == 0 || result != AVERROR(EAGAIN)) return result;
    result = av_read_frame(format, packet.get());
    if (result == AVERROR_EOF) {
      // The last frames are still in the decoder.
      avcodec_send_packet(codec, nullptr);
      return avcodec_receive_frame(codec, frame);
    }
    if (result < 0) return result;
    if (packet->stream_index == stream.index) result = avcodec_send_packet(codec, packet.get());
    av_packet_unref(packet.get());
    // A damaged packet is skipped as a player skips it; the next keyframe may decode.
    if (result < 0 && result != AVERROR_INVALIDDATA && result != AVERROR(EAGAIN)) return result;
  }
  return AVERROR_INVALIDDATA;
}

MovieProbe failed(MovieProbe probe, const std::string& what, int error) {
  probe.fault = what + " (" + reasonOf(error) + ")";
  return probe;
}

}  // namespace movie_probe_detail

MovieProbe probeMovie(const std::string& path, int side) {
  using namespace movie_probe_detail;
  static std::once_flag quiet;
  // The operator reads our reasons; FFmpeg's own lines would only fill standard error.
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

  MovieProbe probe;
  auto deadline = Clock::now() + kTimeLimit;
  AVFormatContext* opened = avformat_alloc_context();
  if (opened == nullptr) return failed(probe, "동영상을 열 수 없습니다", AVERROR(ENOMEM));
  opened->interrupt_callback = {pastDeadline, &deadline};
  AVDictionary* settings = nullptr;
  av_dict_set(&settings, "probesize", kProbeBytes, 0);
  av_dict_set(&settings, "analyzeduration", kAnalyzeMicroseconds, 0);
  av_dict_set(&settings, "format_whitelist", kContainers, 0);
  av_dict_set(&settings, "protocol_whitelist", "file", 0);
  // "file:" keeps a name with a colon from being read as another protocol.
  int result = avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &settings);
  const std::unique_ptr<AVDictionary, DictionaryFreer> unused(settings);
  if (result < 0) return failed(probe, "동영상을 열 수 없습니다", result);  // `opened` is freed
  const Format format(opened);
  result = avformat_find_stream_info(format.get(), nullptr);
  if (result < 0) return failed(probe, "동영상을 열 수 없습니다", result);

  MovieFacts& facts = probe.facts;
  if (format->duration != AV_NOPTS_VALUE && format->duration >= 0)
    facts.durationMs = format->duration / (AV_TIME_BASE / 1000);
  if (const AVStream* audio = firstStream(format.get(), AVMEDIA_TYPE_AUDIO))
    facts.audioCodec = codecName(audio->codecpar->codec_id);
  AVStream* video = firstStream(format.get(), AVMEDIA_TYPE_VIDEO);
  if (video == nullptr) {
    probe.fault = "영상 트랙이 없는 동영상입니다";
    return probe;
  }
  facts.width = video->codecpar->width;
  facts.height = video->codecpar->height;
  facts.videoCodec = codecName(video->codecpar->codec_id);

  const std::int64_t size = avio_size(format->pb);
  if (const std::int64_t end = indexedEnd(format.get()); size > 0 && end > size) {
    probe.fault = "동영상 파일이 중간에 잘렸습니다 (" + sizeText(end).toStdString() + " 중 " +
                  sizeText(size).toStdString() + "만 있습니다)";
    return probe;
  }

  const AVCodec* decoder = avcodec_find_decoder(video->codecpar->codec_id);
  if (decoder == nullptr) {
    probe.fault = "지원하지 않는 영상 코덱입니다 (" + facts.videoCodec + ")";
    return probe;
  }
  Codec codec(avcodec_alloc_context3(decoder));
  if (!codec) return failed(probe, "동영상을 열 수 없습니다", AVERROR(ENOMEM));
  result = avcodec_parameters_to_context(codec.get(), video->codecpar);
  // One file is one task of a pool already: no threads of its own.
  codec->thread_count = 1;
  if (result >= 0) result = avcodec_open2(codec.get(), decoder, nullptr);
  if (result < 0) return failed(probe, "동영상을 풀 수 없습니다", result);

  Frame frame(av_frame_alloc());
  if (!frame) return failed(probe, "동영상을 풀 수 없습니다", AVERROR(ENOMEM));
  result = decodeOne(format.get(), codec.get(), *video, frame.get(), deadline);
  if (result < 0) return failed(probe, "동영상의 첫 장면을 풀 수 없습니다", result);
  const AVRational pixelShape = av_guess_sample_aspect_ratio(format.get(), video, frame.get());
  probe.frame = thumbnailOf(*frame, pixelShape, side);

  // A black opening tells nothing: the first keyframe after a second (or mid-way through a
  // shorter movie) does, if there is one.
  if (brightness(probe.frame) < kDarkFrame && facts.durationMs > 0) {
    const std::int64_t at = std::min<std::int64_t>(1000, facts.durationMs / 2);
    const std::int64_t timestamp = av_rescale_q(at, AVRational{1, 1000}, video->time_base) +
                                   (video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time);
    if (av_seek_frame(format.get(), video->index, timestamp, 0) >= 0) {
      avcodec_flush_buffers(codec.get());
      av_frame_unref(frame.get());
      if (decodeOne(format.get(), codec.get(), *video, frame.get(), deadline) >= 0) {
        QImage later = thumbnailOf(*frame, pixelShape, side);
        if (brightness(later) > brightness(probe.frame)) probe.frame = std::move(later);
      }
    }
  }
  if (probe.frame.isNull()) probe.fault = "동영상의 첫 장면을 풀 수 없습니다";
  return probe;
}

}  // namespace media

// The module's entry point. The editor loads this module (and FFmpeg's libraries with it) when it
// first looks into a movie, not at start: FFmpeg brings a hundred libraries along.
extern "C" __attribute__((visibility("default"))) void contentsEditorProbeMovie(
    const char* path, int side, media::MovieProbe* out) {
  *out = media::probeMovie(path, side);
}
