#pragma once

#include <QImage>
#include <cstdint>
#include <string>

// A look inside a movie file with FFmpeg's libraries: what the device's player would find in it,
// and one frame from near its start.
namespace media {

struct MovieFacts {
  std::int64_t durationMs = -1;  // -1 when the file does not say
  int width = 0;
  int height = 0;
  std::string videoCodec;  // "H.264"
  std::string audioCodec;  // "AAC"; "" when the movie has no sound
};

struct MovieProbe {
  // Why the movie cannot be shown, in Korean ("동영상을 열 수 없습니다 (…)"); "" when a frame
  // was decoded.
  std::string fault;
  MovieFacts facts;  // as far as they were found
  QImage frame;      // fits in side × side, in the movie's shape; null with a fault
};

// Opens the movie at `path`, finds its video stream and decodes a frame from near the start (past
// a black opening where a keyframe follows it). Bounded on hostile files: only local files of
// the usual movie containers, a few megabytes of probing, a few hundred packets, a few seconds.
// Safe to call from several threads at once.
MovieProbe probeMovie(const std::string& path, int side);

}  // namespace media
