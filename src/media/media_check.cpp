/*
 * Decides whether a media file can be shown by what it holds. stat gives the file's cache key, the
 * extension gives the expected kind and the first 512 bytes give the real one; images then go
 * through a PNG chunk check and QImageReader, and movies through a module loaded on first use.
 * inspect wraps inspectFile in one process-wide cache behind one mutex: a key in `working` makes
 * other threads wait on `settled` until the first thread stores its entry. Answers are kept
 * without thumbnails, and thumbnails sit in a byte-limited QCache, so an answer can outlive its
 * thumbnail.
 */
#include "media/media_check.h"

#include <sys/stat.h>
#include <zlib.h>

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLibrary>
#include <QLocale>
#include <QMutex>
#include <QWaitCondition>
#include <QtEndian>
#include <array>
#include <cstring>
#include <utility>

#include "contents/utf8.h"

namespace media {

namespace media_check_detail {

// Enough to tell every kind below, text included.
constexpr qint64 kHeadBytes = 512;
// Thumbnails kept for hovering: about 800 of a 16:9 movie (150 KB each); a file beyond them is
// decoded again when hovered.
constexpr qsizetype kThumbnailBytes = 128 << 20;

// The size check comes first so that memcmp stays inside the bytes; `at` matches a magic further
// in, as "ftyp" at 4 or "WEBP" at 8.
bool startsWith(const QByteArray& bytes, std::string_view magic, qsizetype at = 0) {
  return bytes.size() >= at + static_cast<qsizetype>(magic.size()) &&
         std::memcmp(bytes.constData() + at, magic.data(), magic.size()) == 0;
}

// Text as an editor writes it: UTF-8 (perhaps cut off at the end of `head`) without NUL or other
// control characters than tabs, line and page breaks.
bool isText(const QByteArray& head) {
  // Unsigned bytes, so that 0x80 and above compare as such and not as negative values.
  const auto* p = reinterpret_cast<const unsigned char*>(head.constData());
  const auto* end = p + head.size();
  while (p < end) {
    if (*p < 0x80) {
      if (*p < 0x20 && *p != '\t' && *p != '\n' && *p != '\r' && *p != '\f') return false;
      // DEL is a control character too, though it lies above 0x20.
      if (*p == 0x7f) return false;
      ++p;
      continue;
    }
    const std::size_t length = utf8::sequenceLength(p, end);
    // A bad sequence is forgiven only as the cut end of a full 512-byte head: two bytes of a
    // three-byte character at 510 and 511 leave end - p = 2, so the head counts as text. In a
    // shorter head the file really ends there, so the same bytes are not text.
    if (length == 0) return end - p < 4 && head.size() == kHeadBytes;
    p += length;
  }
  // An empty head is not text.
  return !head.isEmpty();
}

// The brands of an ISO media file ("ftyp") that hold still images.
bool isImageBrand(const QByteArray& brand) {
  // Each brand is compared as the whole 4-byte QByteArray, so a brand must match exactly.
  static const std::array<const char*, 8> brands{"heic", "heix", "heim", "heis",
                                                 "mif1", "msf1", "avif", "avis"};
  for (const char* image : brands)
    if (brand == image) return true;
  return false;
}

// Why the chunks of the PNG file `file` do not lead whole to its end; "" when they do. Checked
// before QImageReader reads it: Qt's PNG reader prints libpng's complaints to standard error.
std::string pngFault(QFile& file) {
  // Skips the 8-byte signature. Each chunk is a big-endian length, a 4-byte type, the data and a
  // 4-byte CRC.
  if (!file.seek(8)) return "이미지 파일이 중간에 잘렸습니다";
  // Chunk data is read in 64 KiB pieces, so a large chunk needs no buffer of its own length.
  std::array<char, 1 << 16> buffer;
  while (true) {
    std::array<char, 8> header;
    if (file.read(header.data(), 8) != 8) return "이미지 파일이 중간에 잘렸습니다";
    const quint32 length = qFromBigEndian<quint32>(header.data());
    // Lengths above 2^31 − 1 are taken as damage, not as a chunk to read.
    if (length > 0x7fffffffu) return "이미지 데이터가 손상되었습니다";
    // The CRC covers the type and the data but not the length, so it starts from the type bytes at
    // header[4].
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(&header[4]), 4);
    for (quint32 left = length; left > 0;) {
      const qint64 want = std::min<qint64>(left, buffer.size());
      if (file.read(buffer.data(), want) != want) return "이미지 파일이 중간에 잘렸습니다";
      crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(want));
      left -= static_cast<quint32>(want);
    }
    std::array<char, 4> stored;
    if (file.read(stored.data(), 4) != 4) return "이미지 파일이 중간에 잘렸습니다";
    if (crc != qFromBigEndian<quint32>(stored.data()))
      return "이미지 데이터가 손상되었습니다 (CRC 오류)";
    // Only a whole IEND chunk with a good CRC ends the loop; any short read on the way reports a
    // cut file. Bytes after IEND are not read.
    if (std::memcmp(&header[4], "IEND", 4) == 0) return {};
  }
}

std::string readerReason(QImageReader::ImageReaderError error) {
  switch (error) {
    case QImageReader::FileNotFoundError:
      return "파일이 없습니다";
    case QImageReader::DeviceError:
      return "파일을 읽는 중 오류가 났습니다";
    case QImageReader::UnsupportedFormatError:
      return "지원하지 않는 형식입니다";
    case QImageReader::InvalidDataError:
      return "데이터가 손상되었습니다";
    case QImageReader::UnknownError:
      break;
  }
  // UnknownError and any value not listed get the general text.
  return "알 수 없는 오류";
}

// Decodes no more than the thumbnail needs: formats that can scale while decoding (JPEG) do.
void inspectImage(const QString& path, Inspection& inspection) {
  // reader.size() reads only the header. For a 1024×768 image the scaled size becomes 256×192,
  // which JPEG can decode straight to. An unknown size (-1×-1) sets no scaling.
  QImageReader reader(path);
  // The content, not the extension, chooses the decoder.
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.width() > kThumbnailSide || size.height() > kThumbnailSide)
    reader.setScaledSize(size.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio));
  QImage image = reader.read();
  if (image.isNull()) {
    inspection.fault = "이미지를 읽을 수 없습니다 (" + readerReason(reader.error()) + ")";
    return;
  }
  // Formats that cannot scale while decoding give the full image.
  if (image.width() > kThumbnailSide || image.height() > kThumbnailSide)
    image =
        image.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // On a fault the thumbnail stays null.
  inspection.thumbnail = std::move(image);
}

// The default, with an empty key, stands for a file that stat could not reach.
struct FileState {
  bool regular = false;
  qint64 size = 0;
  QString key;  // path, size and modification time: a file that changed gets a new one
};

FileState stateOf(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {};
  // Nanoseconds, so that two writes within the same second still give different keys.
  const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  return {S_ISREG(status.st_mode), qint64(status.st_size),
          path + '|' + QString::number(status.st_size) + '|' + QString::number(modified)};
}

struct Entry {
  Inspection inspection;  // without its thumbnail, which `thumbnails` keeps
  bool hasThumbnail = false;
};

// One mutex guards every member. `thumbnails` costs each image in bytes against 128 MiB, owns what
// it is given and may drop any image when another is inserted.
struct Cache {
  QMutex mutex;
  QWaitCondition settled;
  QHash<QString, Entry> entries;
  QCache<QString, QImage> thumbnails{kThumbnailBytes};
  QSet<QString> working;  // keys being looked into now
};

// The movie module beside the installed program, else where the build made it.
MovieProbe probeMovieInModule(const std::string& path, int side) {
  using Probe = void (*)(const char*, int, MovieProbe*);
  // Resolved once per process: first beside the installed program, then at the build's path. When
  // neither loads, every movie gets the missing-module fault from then on, with no new attempt.
  static const Probe probe = [] {
    const QString installed =
        QCoreApplication::applicationDirPath() + "/../lib/contents-editor/contents-editor-movies";
    for (const QString& name : {installed, QStringLiteral(CONTENTS_EDITOR_MOVIES_MODULE)}) {
      QLibrary module(name);
      if (auto found = reinterpret_cast<Probe>(module.resolve("contentsEditorProbeMovie")))
        return found;  // the module stays loaded: QLibrary unloads only when asked
    }
    return Probe{};
  }();
  MovieProbe result;
  if (probe == nullptr) {
    result.fault = "동영상을 읽을 수 없습니다 (FFmpeg 모듈이 없습니다)";
  } else {
    probe(path.c_str(), side, &result);
  }
  return result;
}

Cache& cache() {
  static Cache instance;
  return instance;
}

// The entry of `key` with its thumbnail, when both are there (or it has none).
std::optional<Inspection> lookUp(Cache& cache, const QString& key, bool withThumbnail) {
  // No entry gives nothing. A dropped thumbnail gives nothing only when the caller wants one;
  // otherwise the answer comes without it. An entry that never had one comes back as it is.
  const auto found = cache.entries.constFind(key);
  if (found == cache.entries.constEnd()) return std::nullopt;
  Inspection inspection = found->inspection;
  if (found->hasThumbnail) {
    if (const QImage* thumbnail = cache.thumbnails.object(key)) {
      inspection.thumbnail = *thumbnail;
    } else if (withThumbnail) {
      return std::nullopt;
    }
  }
  return inspection;
}

}  // namespace media_check_detail

// Only the lower-cased suffix counts, so "PNG" and "png" agree; a name without a suffix is Other.
Kind kindByName(const QString& path) {
  static const QStringList images{"png", "jpg", "jpeg", "bmp", "gif"};
  static const QStringList movies{"mp4", "m4v", "mov", "mkv", "webm", "avi"};
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (images.contains(suffix)) return Kind::Image;
  if (movies.contains(suffix)) return Kind::Movie;
  return Kind::Other;
}

Content contentOf(const QByteArray& head) {
  using media_check_detail::startsWith;
  // Fixed magics are tried first and text last, because text may begin with almost anything.
  if (startsWith(head, "\x89PNG\r\n\x1a\n")) return {Kind::Image, "PNG 이미지"};
  if (startsWith(head, "\xff\xd8\xff")) return {Kind::Image, "JPEG 이미지"};
  if (startsWith(head, "GIF87a") || startsWith(head, "GIF89a")) return {Kind::Image, "GIF 이미지"};
  // "BM" alone starts many texts: the size of the header that follows must fit too.
  if (startsWith(head, "BM") && head.size() >= 18) {
    const quint32 header = qFromLittleEndian<quint32>(head.constData() + 14);
    if (header == 12 || header == 40 || header == 52 || header == 56 || header == 64 ||
        header == 108 || header == 124)
      return {Kind::Image, "BMP 이미지"};
  }
  if (startsWith(head, "RIFF")) {
    if (startsWith(head, "WEBP", 8)) return {Kind::Image, "WebP 이미지"};
    if (startsWith(head, "AVI ", 8)) return {Kind::Movie, "AVI 동영상"};
    if (startsWith(head, "WAVE", 8)) return {Kind::Other, "WAV 소리 파일"};
  }
  // An ISO media file starts with a box size, then "ftyp" at 4 and its brand at 8. Any brand that
  // is not an image or M4A counts as a movie.
  if (startsWith(head, "ftyp", 4)) {
    const QByteArray brand = head.mid(8, 4);
    if (media_check_detail::isImageBrand(brand)) return {Kind::Image, "HEIF 이미지"};
    if (brand == "M4A ") return {Kind::Other, "M4A 소리 파일"};
    return {Kind::Movie, brand == "qt  " ? "QuickTime 동영상" : "MP4 동영상"};
  }
  if (startsWith(head, "moov", 4) || startsWith(head, "mdat", 4))
    return {Kind::Movie, "MP4 동영상"};
  if (startsWith(head, "\x1a\x45\xdf\xa3")) return {Kind::Movie, "WebM/MKV 동영상"};
  // The explicit length keeps the leading NUL, which would otherwise end the literal at length 0.
  if (startsWith(head, std::string_view("\x00\x00\x01\xba", 4)))
    return {Kind::Movie, "MPEG 동영상"};
  // MPEG-TS packets are 188 bytes long and each begins with 0x47, so two sync bytes 188 apart mark
  // the stream.
  if (head.size() > 188 && head[0] == 0x47 && head[188] == 0x47)
    return {Kind::Movie, "MPEG-TS 동영상"};
  if (startsWith(head, "FLV\x01")) return {Kind::Movie, "FLV 동영상"};
  if (startsWith(head, "\x30\x26\xb2\x75\x8e\x66\xcf\x11")) return {Kind::Movie, "WMV 동영상"};
  if (startsWith(head, "ID3")) return {Kind::Other, "MP3 소리 파일"};
  if (startsWith(head, "OggS")) return {Kind::Other, "Ogg 파일"};
  if (startsWith(head, "%PDF-")) return {Kind::Other, "PDF 문서"};
  if (startsWith(head, "PK\x03\x04")) return {Kind::Other, "ZIP 압축 파일"};
  if (media_check_detail::isText(head)) return {Kind::Other, "텍스트"};
  // Kind::Other with an empty name: the bytes tell nothing.
  return {};
}

Inspection inspectFile(const QString& path) {
  using namespace media_check_detail;
  Inspection inspection;
  const FileState state = stateOf(path);
  inspection.size = state.size;
  // The size is filled in before any fault, so a faulty file still reports what stat gave.
  if (state.key.isEmpty()) {
    inspection.fault = "파일이 없습니다";
    return inspection;
  }
  // A FIFO or a device would block the reading, or never end it.
  if (!state.regular) {
    inspection.fault = "일반 파일이 아닙니다";
    return inspection;
  }
  if (state.size == 0) {
    inspection.fault = "빈 파일입니다";
    return inspection;
  }
  const Kind kind = kindByName(path);
  // A file of neither kind gets only the checks above.
  if (kind == Kind::Other) return inspection;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    inspection.fault = "파일을 읽을 수 없습니다";
    return inspection;
  }
  const Content content = contentOf(file.read(kHeadBytes));
  // Only a head known to be something else is a fault. A .mp4 holding text gives "…내용은 텍스트입니다"; a
  // .png holding a JPEG passes, since both are images; unknown bytes pass and the decoder decides.
  if (content.kind != kind && (content.kind != Kind::Other || !content.name.empty())) {
    inspection.fault = "확장자(." + QFileInfo(path).suffix().toStdString() + ")와 달리 내용은 " +
                       content.name + "입니다";
    return inspection;
  }
  if (kind == Kind::Image) {
    if (content.name == "PNG 이미지") inspection.fault = pngFault(file);
    // Closed before QImageReader opens the path by itself.
    file.close();
    if (inspection.fault.empty()) inspectImage(path, inspection);
    return inspection;
  }
  file.close();
  // The module gets the path in the file system's encoding and opens it by name.
  MovieProbe probe = probeMovieInModule(QFile::encodeName(path).toStdString(), kThumbnailSide);
  // Facts of a movie that did not open tell nothing.
  if (!probe.facts.videoCodec.empty() || !probe.facts.audioCodec.empty())
    inspection.movie = probe.facts;
  inspection.fault = std::move(probe.fault);
  inspection.thumbnail = std::move(probe.frame);
  return inspection;
}

// A hit returns at once; otherwise the key is marked as being worked on and the file is decoded
// with the mutex released.
Inspection inspect(const QString& path, bool withThumbnail) {
  using namespace media_check_detail;
  const FileState state = stateOf(path);
  // Nothing to cache by: inspectFile says why.
  if (state.key.isEmpty() || !state.regular) return inspectFile(path);
  Cache& shared = cache();
  QMutexLocker lock(&shared.mutex);
  while (true) {
    if (auto found = lookUp(shared, state.key, withThumbnail)) return std::move(*found);
    if (!shared.working.contains(state.key)) break;
    // After waking the lookup runs again. When the other thread's answer lacks the thumbnail
    // wanted here, the loop ends and this thread decodes the file again.
    shared.settled.wait(&shared.mutex);
  }
  shared.working.insert(state.key);
  // Unlocked during the decode, so that threads asking for other keys go on.
  lock.unlock();
  Inspection inspection = inspectFile(path);
  lock.relock();
  // `hasThumbnail` lets lookUp tell a dropped thumbnail from one that never existed.
  Entry entry{inspection, !inspection.thumbnail.isNull()};
  entry.inspection.thumbnail = QImage();
  shared.entries.insert(state.key, std::move(entry));
  if (!inspection.thumbnail.isNull()) {
    // The cost is at least 1, so that even an empty image is counted.
    shared.thumbnails.insert(state.key, new QImage(inspection.thumbnail),
                             std::max<qsizetype>(1, inspection.thumbnail.sizeInBytes()));
  }
  shared.working.remove(state.key);
  // wakeAll, since the waiters may wait for different keys; each one checks its own again.
  shared.settled.wakeAll();
  return inspection;
}

std::optional<Inspection> cachedInspection(const QString& path) {
  using namespace media_check_detail;
  const FileState state = stateOf(path);
  if (state.key.isEmpty()) return std::nullopt;
  Cache& shared = cache();
  QMutexLocker lock(&shared.mutex);
  return lookUp(shared, state.key, true);
}

void forgetInspections() {
  using namespace media_check_detail;
  Cache& shared = cache();
  QMutexLocker lock(&shared.mutex);
  // `working` is left alone, so a decode still running stores its answer after the clear.
  shared.entries.clear();
  shared.thumbnails.clear();
}

QString factsText(const MovieFacts& facts, qint64 size) {
  QString duration = "길이 모름";
  if (facts.durationMs >= 0) {
    // Rounded to the nearest second: 59,500 ms gives 60 s, shown as "1:00"; 3,725,000 ms gives
    // 3725 s, shown as "1:02:05". A negative duration keeps "길이 모름".
    const qint64 seconds = (facts.durationMs + 500) / 1000;
    duration = seconds >= 3600
                   ? QString("%1:%2:%3")
                         .arg(seconds / 3600)
                         .arg(seconds / 60 % 60, 2, 10, QChar('0'))
                         .arg(seconds % 60, 2, 10, QChar('0'))
                   : QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
  }
  const QString sound =
      facts.audioCodec.empty() ? QString("소리 없음") : QString::fromStdString(facts.audioCodec);
  return duration + " · " + QString("%1×%2").arg(facts.width).arg(facts.height) + " · " +
         QString::fromStdString(facts.videoCodec) + " / " + sound + " · " + sizeText(size);
}

}  // namespace media
