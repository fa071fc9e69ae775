/*
 * Drives media::inspectFile and its helpers over fixture files and over files built on the spot,
 * checking the movie facts, the thumbnail and the fault text that each one gives. Cases compare
 * the exact fault string, so a change of wording in the checker must be made here as well.
 * Temporary folders hold the damaged copies. The later tests rewrite one path to show that the
 * cache in front of inspect notices a changed size, and that threads asking for one file at once
 * each get a thumbnail.
 */
#include "media/media_check.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <string>
#include <thread>
#include <vector>

#include "support/fifo.h"

using namespace media;

namespace {

// TEST_DATA_DIR is pasted in as a string literal, so the build must define it as a quoted path;
// the name is appended to its media subfolder.
QString fixture(const char* name) { return QString(TEST_DATA_DIR "/media/") + name; }

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  // An unreadable fixture gives an empty array rather than failing here, so the test that uses it
  // fails on its own checks instead.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // ASSERT in a void helper only returns from the helper; the calling test goes on, with the
  // failure recorded.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// True when `colour` is within `tolerance` of `expected` in each channel.
bool near(QColor colour, QColor expected, int tolerance = 24) {
  // Compressed frames do not keep exact colours; with the default of 24, a centre of (210, 30, 50)
  // still counts as (200, 40, 40).
  return std::abs(colour.red() - expected.red()) <= tolerance &&
         std::abs(colour.green() - expected.green()) <= tolerance &&
         std::abs(colour.blue() - expected.blue()) <= tolerance;
}

QColor centreOf(const QImage& image) {
  // Integer halves: a 256×144 thumbnail is sampled at (128, 72).
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

TEST(MovieProbe, AGoodMovieGivesItsFactsAndAFrameOfItsColour) {
  const Inspection good = inspectFile(fixture("good.mp4"));
  EXPECT_EQ(good.fault, "");
  ASSERT_TRUE(good.movie.has_value());
  EXPECT_NEAR(good.movie->durationMs, 2000, 100);
  EXPECT_EQ(good.movie->width, 320);
  EXPECT_EQ(good.movie->height, 180);
  EXPECT_EQ(good.movie->videoCodec, "H.264");
  EXPECT_EQ(good.movie->audioCodec, "AAC");
  EXPECT_EQ(good.size, 7580);
  // The 320×180 frame is scaled by 0.8 to 256×144, which keeps its 16:9 shape.
  EXPECT_EQ(good.thumbnail.size(), QSize(256, 144));
  EXPECT_TRUE(near(centreOf(good.thumbnail), QColor(200, 40, 40)))
      << centreOf(good.thumbnail).name().toStdString();
  // Worked sizes: 7580 bytes / 1024 = 7.40, shown as 7.4 kB, and 2000 ms is shown as 0:02.
  EXPECT_EQ(factsText(*good.movie, good.size), "0:02 · 320×180 · H.264 / AAC · 7.4 kB");
}

TEST(MovieProbe, ABlackOpeningGivesWayToTheFirstKeyframeAfterIt) {
  const Inspection dark = inspectFile(fixture("dark-start.mp4"));
  EXPECT_EQ(dark.fault, "");
  ASSERT_TRUE(dark.movie.has_value());
  EXPECT_EQ(dark.movie->audioCodec, "");
  // This passes only if the thumbnail comes from the later blue keyframe, not from the black
  // frames that the file opens with.
  EXPECT_TRUE(near(centreOf(dark.thumbnail), QColor(40, 60, 200)))
      << centreOf(dark.thumbnail).name().toStdString();
}

TEST(MediaCheck, BrokenMediaAreNamedWithTheirReason) {
  QTemporaryDir dir;
  // A PNG whose picture data was changed after it was written.
  QByteArray damaged = bytesOf(fixture("good.png"));
  // indexOf finds the chunk type; +8 skips it and the first four data bytes, so the xor changes
  // picture data while the length and type stay intact, and the chunk's CRC no longer matches.
  const qsizetype data = damaged.indexOf("IDAT") + 8;
  damaged[data] = static_cast<char>(damaged[data] ^ 0x55);
  writeFile(dir.filePath("damaged.png"), damaged);
  writeFile(dir.filePath("text.png"), "no picture\n");
  writeFile(dir.filePath("noise.png"), QByteArray(4000, '\x01'));
  writeFile(dir.filePath("noise.mp4"), QByteArray(4000, '\x01'));
  writeFile(dir.filePath("movie.jpg"), bytesOf(fixture("good.mp4")));
  writeFile(dir.filePath("playlist.mp4"), "#EXTM3U\n#EXTINF:10,\nhttp://127.0.0.1/a.ts\n");
  writeFile(dir.filePath("notes.txt"), "not media, not looked into\n");
  writeFile(dir.filePath("empty.txt"), "");
  // A JPEG under a PNG's name is still a picture.
  QImage(40, 30, QImage::Format_RGB32).save(dir.filePath("photo.png"), "JPEG");
  // Each pair is a path and its expected fault, where empty means good. notes.txt has no fault
  // because files that are not media are not looked into, yet an empty .txt still gets the
  // empty-file fault.
  const std::pair<QString, std::string> cases[] = {
      {fixture("good.mp4"), ""},
      {fixture("good.png"), ""},
      {dir.filePath("photo.png"), ""},
      {dir.filePath("notes.txt"), ""},
      {fixture("truncated.mp4"), "동영상 파일이 중간에 잘렸습니다 (7.4 kB 중 2.9 kB만 있습니다)"},
      {fixture("text.mp4"), "확장자(.mp4)와 달리 내용은 텍스트입니다"},
      {fixture("empty.mp4"), "빈 파일입니다"},
      {dir.filePath("empty.txt"), "빈 파일입니다"},
      {fixture("truncated.png"), "이미지 파일이 중간에 잘렸습니다"},
      {fixture("image.mp4"), "확장자(.mp4)와 달리 내용은 PNG 이미지입니다"},
      {fixture("audio-only.mp4"), "영상 트랙이 없는 동영상입니다"},
      {dir.filePath("damaged.png"), "이미지 데이터가 손상되었습니다 (CRC 오류)"},
      {dir.filePath("text.png"), "확장자(.png)와 달리 내용은 텍스트입니다"},
      {dir.filePath("noise.png"), "이미지를 읽을 수 없습니다 (지원하지 않는 형식입니다)"},
      {dir.filePath("noise.mp4"),
       "동영상을 열 수 없습니다 (형식을 알 수 없거나 내용이 손상되었습니다)"},
      {dir.filePath("movie.jpg"), "확장자(.jpg)와 달리 내용은 MP4 동영상입니다"},
      {dir.filePath("playlist.mp4"), "확장자(.mp4)와 달리 내용은 텍스트입니다"},
      {dir.filePath("missing.mp4"), "파일이 없습니다"},
      {dir.path() + "/", "일반 파일이 아닙니다"},
  };
  for (const auto& [path, fault] : cases) {
    const Inspection inspection = inspectFile(path);
    EXPECT_EQ(inspection.fault, fault) << path.toStdString();
    // Files of neither kind are not decoded.
    const bool decoded = fault.empty() && kindByName(path) != Kind::Other;
    EXPECT_EQ(inspection.thumbnail.isNull(), !decoded) << path.toStdString();
  }
}

TEST(MediaCheck, AFifoIsNeverOpened) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe.mp4");
  ASSERT_TRUE(makeFifo(fifo));
  withoutWaitingOn(fifo, [&] {
    // inspect and inspectFile must both refuse the FIFO by its type, with the same text that a
    // folder gets.
    EXPECT_EQ(inspect(fifo).fault, "일반 파일이 아닙니다");
    EXPECT_EQ(inspectFile(fifo).fault, "일반 파일이 아닙니다");
  });
}

TEST(MediaCheck, WhatTheFirstBytesHold) {
  // RIFF files are told apart by the form name at offset 8, and ftyp files by the brand after it,
  // so HEIF and M4A are not taken for MP4. "BMW of the year" shows that the two letters BM alone
  // are not enough for BMP. The empty name is for bytes that are neither a known format nor text,
  // such as a NUL or 0x01 bytes.
  const std::pair<QByteArray, std::string> cases[] = {
      {bytesOf(fixture("good.png")).left(512), "PNG 이미지"},
      {QByteArray("\xff\xd8\xff\xe0", 4), "JPEG 이미지"},
      {"GIF89a", "GIF 이미지"},
      {QByteArray("BM\0\0\0\0\0\0\0\0\0\0\0\0\x28\0\0\0", 18), "BMP 이미지"},
      {"BMW of the year", "텍스트"},
      {QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16), "WebP 이미지"},
      {QByteArray("RIFF\0\0\0\0AVI LIST", 16), "AVI 동영상"},
      {bytesOf(fixture("good.mp4")).left(512), "MP4 동영상"},
      {QByteArray("\0\0\0\x18"
                  "ftypheic",
                  12),
       "HEIF 이미지"},
      {QByteArray("\0\0\0\x18"
                  "ftypM4A ",
                  12),
       "M4A 소리 파일"},
      {"\x1a\x45\xdf\xa3", "WebM/MKV 동영상"},
      {"%PDF-1.7", "PDF 문서"},
      {"안내데스크\n", "텍스트"},
      {QByteArray("text with a NUL\0", 16), ""},
      {QByteArray(16, '\x01'), ""},
  };
  for (const auto& [head, name] : cases)
    EXPECT_EQ(contentOf(head).name, name) << head.toHex().toStdString();
}

TEST(MediaCheck, FactsAsTheOperatorReadsThem) {
  const std::pair<MovieFacts, QString> cases[] = {
      {{12'300, 1920, 1080, "H.264", "AAC"}, "0:12 · 1920×1080 · H.264 / AAC · 14.2 MB"},
      {{3'725'000, 1280, 720, "H.265", ""}, "1:02:05 · 1280×720 · H.265 / 소리 없음 · 14.2 MB"},
      {{-1, 640, 360, "MPEG-4", "MP3"}, "길이 모름 · 640×360 · MPEG-4 / MP3 · 14.2 MB"},
  };
  // Sizes count in units of 1024: 14,890,000 / 1,048,576 = 14.2 MB. 3,725,000 ms is 3725 s, or 1 h
  // 2 min 5 s, so hours appear only when there are any. A duration of -1 reads as unknown, and an
  // empty audio codec reads as no sound.
  for (const auto& [facts, text] : cases) EXPECT_EQ(factsText(facts, 14'890'000), text);
}

TEST(MediaCheck, TheCacheFollowsAFileThatChanges) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.png");
  const QByteArray good = bytesOf(fixture("good.png"));
  writeFile(path, good);
  // Nothing is cached until inspect runs, so the first lookup must miss.
  EXPECT_FALSE(cachedInspection(path).has_value());
  EXPECT_EQ(inspect(path).fault, "");
  const auto cached = cachedInspection(path);
  ASSERT_TRUE(cached.has_value());
  EXPECT_FALSE(cached->thumbnail.isNull());

  // Half copied over it: the size differs, so it is looked into again.
  writeFile(path, good.left(good.size() / 2));
  // The rewrite halves the size, so the cached entry no longer applies and the lookup misses.
  EXPECT_FALSE(cachedInspection(path).has_value());
  EXPECT_EQ(inspect(path).fault, "이미지 파일이 중간에 잘렸습니다");

  // Many threads asking for one file at once get one answer.
  const QString movie = dir.filePath("m.mp4");
  writeFile(movie, bytesOf(fixture("good.mp4")));
  // Each thread writes only its own slot, so the vector needs no lock; the answers are compared
  // only after every join.
  std::vector<std::string> faults(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < faults.size(); ++i)
    threads.emplace_back(
        [&, i] { faults[i] = inspect(movie, true).thumbnail.isNull() ? "null" : ""; });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(faults, std::vector<std::string>(4, ""));
}

// A copy cut off anywhere is named as broken, never taken for good and never a crash.
TEST(MediaCheck, EveryCutOfAGoodFileIsAFault) {
  QTemporaryDir dir;
  for (const char* name : {"good.mp4", "good.png"}) {
    const QByteArray whole = bytesOf(fixture(name));
    const QString path = dir.filePath(QString("cut-") + name);
    // Steps of 37 give good.mp4's 7580 bytes 205 cuts, from 0 to 7548, and never the whole file,
    // so each cut must be a fault.
    for (qsizetype size = 0; size < whole.size(); size += 37) {
      writeFile(path, whole.left(size));
      EXPECT_NE(inspectFile(path).fault, "") << name << " cut at " << size;
    }
  }
}
