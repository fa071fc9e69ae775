#pragma once

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>

#include "media/movie_probe.h"

// Whether the device can show a media file, by what is inside it: images through QImageReader,
// movies through FFmpeg. The answers are cached, so a list of hundreds of files is looked into
// once, and every answer is the same in the window and on the command line.
namespace media {

// The longest side of a thumbnail.
constexpr int kThumbnailSide = 256;

enum class Kind { Other, Image, Movie };

// The kind of file that the extension of `path` promises, without regard to case.
Kind kindByName(const QString& path);

// What the first bytes of a file hold, as far as they tell: its kind and a name for the operator
// ("PNG 이미지", "MP4 동영상", "텍스트"); Kind::Other with a name for a known other kind, and an
// empty name when they tell nothing.
struct Content {
  Kind kind = Kind::Other;
  std::string name;
};
Content contentOf(const QByteArray& head);

struct Inspection {
  // Why the device cannot show the file, in Korean ("빈 파일입니다"); "" when it can.
  std::string fault;
  qint64 size = 0;
  std::optional<MovieFacts> movie;  // of a movie that could be opened
  QImage thumbnail;                 // null when nothing could be decoded
};

// Looks into the file at `path` as its extension's kind, without the cache. A file of neither
// kind is only checked for being empty.
Inspection inspectFile(const QString& path);

// inspectFile(path), cached by path, size and modification time: a file is decoded once while it
// stays the same, also when two threads ask for it together (the second one waits). Thumbnails
// are kept up to a limit, the rest for good; `withThumbnail` decodes again a file whose thumbnail
// was let go. Safe from any thread; never call it on the window's thread.
Inspection inspect(const QString& path, bool withThumbnail = false);
// The cached inspection of `path` with its thumbnail, without waiting; nothing when the file
// has not been looked into as it is now.
std::optional<Inspection> cachedInspection(const QString& path);
// Forgets every inspection (for measuring a cold start).
void forgetInspections();

// "14.2 MB", as the device's operator reads sizes.
inline QString sizeText(qint64 bytes) {
  return QLocale(QLocale::Korean).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}
// "0:12 · 1920×1080 · H.264 / AAC · 14.2 MB"; "소리 없음" for a movie without sound.
QString factsText(const MovieFacts& facts, qint64 size);

}  // namespace media
