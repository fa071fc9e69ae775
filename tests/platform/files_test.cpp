/*
 * Exercises the files layer through real temporary folders: text reads that must be whole UTF-8,
 * writes that replace a target completely or leave it as it was, copies checked against their
 * source, folder creation, and the stamps that tell whether a file changed since it was read. Most
 * checks compare the exact message, which names the path and, for system errors, the strerror
 * text. The Files fixture gives every test a fresh folder and sets the faked free space back to -1
 * in TearDown, so a failing test cannot leave it in place for the next.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "contents/utf8.h"
#include "support/fifo.h"

namespace {

using ::testing::HasSubstr;

std::string bytesOf(const std::string& path) {
  QFile file(QString::fromStdString(path));
  // A marker string instead of an error lets checks on contents fail with a readable value when
  // the file cannot be opened.
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll().toStdString();
}

void putBytes(const std::string& path, const std::string& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The count written is checked, so a short write cannot slip through as test setup.
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
            static_cast<qint64>(bytes.size()));
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // Runs even after a failed assertion, unlike the resets inside the tests.
  void TearDown() override { files::testing::setFreeSpace(-1); }
  std::string pathOf(const char* name) const { return dir.filePath(name).toStdString(); }
  // Hidden entries are listed too, so a temporary file left behind shows up in the comparisons.
  QStringList entries(const char* folder = ".") const {
    return QDir(dir.filePath(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir;
};

TEST_F(Files, WriteReplacesTheWholeFileAndReadsBackByteExact) {
  const std::string path = pathOf("안내.txt");
  const std::string longer = "{\n  \"name\": \"동행안내 컨텐츠\",\n  \"slot_list\": []\n}";
  // shorter starts with a UTF-8 byte order mark and is written after longer, so the file must be
  // cut to the new length, and both the write and the read must keep the mark byte for byte.
  const std::string shorter = "\xEF\xBB\xBF{\n  \"name\": \"홈\"\n}";

  ASSERT_TRUE(files::writeText(path, longer).ok());
  const files::Result second = files::writeText(path, shorter);
  ASSERT_TRUE(second.ok()) << second.error;

  EXPECT_EQ(bytesOf(path), shorter);
  std::string text;
  const files::Result read = files::readText(path, text);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(text, shorter);
  // Only the target remains: nothing written beside it outlives the write.
  EXPECT_EQ(entries(), QStringList{"안내.txt"});
}

TEST_F(Files, MissingFileReportsPathAndReason) {
  const std::string path = pathOf("missing.txt");
  std::string text = "before";
  const files::Result result = files::readText(path, text);
  EXPECT_EQ(result.error, "파일을 읽을 수 없습니다: " + path + " (" + std::strerror(ENOENT) + ")");
  // On failure, the output string keeps what it held before.
  EXPECT_EQ(text, "before");
}

TEST_F(Files, BytesThatAreNotUtf8AreRefused) {
  const std::vector<std::string> cases = {
      "\xFF",                  // never part of UTF-8
      "ab\xC0\xAF",            // overlong form of '/'
      "\xED\x95\x9C\xEA\xB8",  // Korean text cut off in the middle of a character
      "\xED\xA0\x80",          // a UTF-16 surrogate
      "\xF4\x90\x80\x80",      // above U+10FFFF
  };
  const std::string path = pathOf("bad.txt");
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    putBytes(path, bytes);
    std::string text = "before";
    const files::Result result = files::readText(path, text);
    EXPECT_EQ(result.error, "UTF-8 텍스트가 아닙니다: " + path);
    EXPECT_EQ(text, "before");
  }
}

// The check over the bytes takes exactly what Qt's strict UTF-8 decoder takes, which it replaced:
// every lead byte followed by up to three bytes from the edges of the ranges.
TEST_F(Files, Utf8CheckAgreesWithQtsDecoder) {
  // Stateless decoding makes a sequence cut off at the end an error, rather than state kept for
  // more input, which matches a check of a whole string.
  const auto qtTakes = [](const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder.decode(QByteArrayView(bytes));
    return !decoder.hasError();
  };
  const std::vector<unsigned char> edges = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90,
                                            0x9F, 0xA0, 0xBF, 0xC0, 0xF4, 0xFF};
  int checked = 0;
  // Worked count: 128 lead bytes, each with 12 + 144 + 1728 tails of one to three bytes, give
  // 241,152 strings, above the floor of 200,000.
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    std::vector<std::string> tails = {""};
    for (int length = 1; length <= 3; ++length) {
      std::vector<std::string> longer;
      for (const std::string& tail : tails) {
        for (const unsigned char e : edges) longer.push_back(tail + static_cast<char>(e));
      }
      for (const std::string& tail : longer) {
        const std::string bytes = "ab" + std::string(1, static_cast<char>(lead)) + tail;
        ASSERT_EQ(utf8::valid(bytes), qtTakes(bytes)) << testing::PrintToString(bytes);
        ++checked;
      }
      // Each length extends every tail of the length before, so every combination of the edge
      // bytes is tried.
      tails = std::move(longer);
    }
  }
  EXPECT_GT(checked, 200000);
}

TEST_F(Files, ReadsLargeFilesAndFilesThatDoNotKnowTheirSize) {
  std::string large;
  // The loop stops once the text passes 300,000 bytes of mixed Korean and ASCII lines.
  for (int i = 0; large.size() < 300'000; ++i) large += "동행안내 " + std::to_string(i) + "\n";
  const std::string path = pathOf("large.txt");
  putBytes(path, large);
  std::string text;
  ASSERT_TRUE(files::readText(path, text).ok());
  EXPECT_EQ(text, large);
  putBytes(pathOf("empty.txt"), "");
  // Reading into a string that still holds the large text shows that an empty file empties the
  // output.
  ASSERT_TRUE(files::readText(pathOf("empty.txt"), text).ok());
  EXPECT_EQ(text, "");
#ifdef Q_OS_LINUX
  // Files under /proc tell a size of 0 and have text all the same.
  ASSERT_TRUE(files::readText("/proc/self/status", text).ok());
  EXPECT_THAT(text, HasSubstr("VmRSS:"));
#endif
}

TEST_F(Files, FolderIsNeitherReadNorReplaced) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  putBytes(pathOf("folder/inside.txt"), "kept");
  const std::string path = pathOf("folder");

  std::string text;
  const files::Result read = files::readText(path, text);
  // Both calls name the folder path and leave its contents and the parent listing unchanged.
  EXPECT_FALSE(read.ok());
  EXPECT_THAT(read.error, HasSubstr(path));

  const files::Result write = files::writeText(path, "new");
  EXPECT_FALSE(write.ok());
  EXPECT_THAT(write.error, HasSubstr(path));
  EXPECT_EQ(entries("folder"), QStringList{"inside.txt"});
  EXPECT_EQ(bytesOf(pathOf("folder/inside.txt")), "kept");
  EXPECT_EQ(entries(), QStringList{"folder"});
}

TEST_F(Files, PermissionsAreReportedAndLeaveFilesAlone) {
  // Root is not held back by permission bits, so the refusals that this test expects would not
  // happen.
  if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  const std::string old = pathOf("locked/guide.txt");
  putBytes(old, "old");
  const std::string secret = pathOf("secret.txt");
  putBytes(secret, "secret");
  QFile::setPermissions(QString::fromStdString(secret), {});
  const QString locked = dir.filePath("locked");
  // The owner may list and enter locked but may not add or remove entries there; secret.txt has no
  // permissions at all.
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);

  const files::Result replace = files::writeText(old, "new");
  const files::Result create = files::writeText(pathOf("locked/new.txt"), "new");
  std::string text;
  const files::Result read = files::readText(secret, text);
  // Permissions are restored before any expectation, so the checks below can read the folder and
  // the temporary folder can be removed.
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  EXPECT_FALSE(replace.ok());
  EXPECT_THAT(replace.error, HasSubstr(old));
  EXPECT_FALSE(create.ok());
  // The replace fails even though guide.txt itself is still writable by its owner, and neither
  // write leaves a new entry in locked.
  EXPECT_EQ(bytesOf(old), "old");
  EXPECT_EQ(entries("locked"), QStringList{"guide.txt"});
  EXPECT_FALSE(read.ok());
  EXPECT_THAT(read.error, HasSubstr(secret));
}

// What is not a regular file, or is too large, is refused before a byte of it is read: by the
// reader, by the look before reading, and by the stamps, which see it as changed.
TEST_F(Files, SpecialAndHugeFilesAreRefusedWithoutReading) {
  const QString fifo = dir.filePath("fifo");
  ASSERT_TRUE(makeFifo(fifo));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  // Sparse files: as large as they say, and nothing on the disk.
  const auto sparse = [&](const char* name, qint64 size) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
    return file.fileName().toStdString();
  };
  // Neither sparse file takes disk space; the file of exactly kMaxTextSize must pass, and one byte
  // more must not.
  const std::string atTheLimit = sparse("limit.txt", files::kMaxTextSize);
  const std::string huge = sparse("huge.txt", files::kMaxTextSize + 1);
  // The size in the message is rounded up: one byte over 256 MB appears as 257 MB.
  const struct Case {
    std::string path;
    std::string error;
  } cases[] = {
      {fifo.toStdString(), "일반 파일이 아니라서 읽지 않습니다: " + fifo.toStdString() + " (FIFO)"},
      {"/dev/zero", "일반 파일이 아니라서 읽지 않습니다: /dev/zero (장치 파일)"},
      {pathOf("folder"), "일반 파일이 아니라서 읽지 않습니다: " + pathOf("folder") + " (폴더)"},
      {huge, "파일이 너무 커서 읽지 않습니다: " + huge + " (257 MB, 최대 256 MB)"},
  };
  // Of an empty file: the file now at the path has a later time, so only its bytes could tell.
  const files::Stamp readBefore{.known = true, .size = 0, .modified = 0, .hash = 0};
  // Each path is refused in the same words by readText and checkReadable, the stamps treat it as
  // changed, and readText leaves its output untouched.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    withoutWaitingOn(fifo, [&] {
      std::string text = "before";
      EXPECT_EQ(files::readText(c.path, text).error, c.error);
      EXPECT_EQ(text, "before");
      EXPECT_EQ(files::checkReadable(c.path).error, c.error);
      EXPECT_FALSE(files::stampNow(c.path).known);
      EXPECT_TRUE(files::changedSince(c.path, readBefore));
    });
  }
  EXPECT_TRUE(files::checkReadable(atTheLimit).ok());
}

// A full disk fails the write with a message that says so, and leaves the target as it was: no
// file cut short under its name, no temporary file beside it. The text is smaller than the 16 KB
// that a buffered writer keeps back until it commits.
TEST_F(Files, AFullDiskLeavesTheTargetAsItWas) {
  const std::string bytes(10'000, 'x');
  putBytes(pathOf("source.png"), bytes);
  const struct Writer {
    const char* what;
    std::function<files::Result(const std::string& to)> write;
  } writers[] = {
      {"writeText", [&](const std::string& to) { return files::writeText(to, bytes); }},
      {"copyFile",
       [&](const std::string& to) { return files::copyFile(pathOf("source.png"), to); }},
  };
  for (const Writer& writer : writers) {
    // Every free amount is below the 10,000 bytes to be written, from none up to one byte short.
    for (const std::int64_t free : {0, 4096, 9999}) {
      // old.png tests replacing a file and new.png tests creating one; both must leave the folder
      // holding just old.png and source.png.
      for (const char* name : {"old.png", "new.png"}) {
        SCOPED_TRACE(std::string(writer.what) + " " + name + " " + std::to_string(free));
        putBytes(pathOf("old.png"), "old");
        files::testing::setFreeSpace(free);
        const files::Result result = writer.write(pathOf(name));
        // The limit is lifted right after the call, so a failing expectation below cannot keep it
        // in force.
        files::testing::setFreeSpace(-1);
        EXPECT_EQ(result.error, "저장 공간이 가득 차서 파일을 쓸 수 없습니다: " + pathOf(name) +
                                    " (" + std::strerror(ENOSPC) + ")");
        EXPECT_EQ(entries(), (QStringList{"old.png", "source.png"}));
        EXPECT_EQ(bytesOf(pathOf("old.png")), "old");
      }
    }
    // With the room that it needs, the same write goes through.
    files::testing::setFreeSpace(10'000);
    EXPECT_TRUE(writer.write(pathOf("old.png")).ok());
    files::testing::setFreeSpace(-1);
    EXPECT_EQ(bytesOf(pathOf("old.png")), bytes);
  }
}

// The new file takes the owner, group and mode of the one it replaces; a new name gets the mode
// of any new file (0666 less the umask).
TEST_F(Files, WritesKeepTheOwnerAndModeOfTheFileTheyReplace) {
  // umask can only be read by setting it, so it is set to 0 and put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  putBytes(pathOf("source.png"), "new");
  const bool root = ::geteuid() == 0;
  // Only root can give a file away: then it belongs to "nobody" before and after.
  const uid_t owner = root ? 65534 : ::geteuid();
  const auto statusOf = [](const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status;
  };
  const std::function<files::Result(const std::string&)> writers[] = {
      [](const std::string& to) { return files::writeText(to, "new"); },
      [&](const std::string& to) { return files::copyFile(pathOf("source.png"), to); },
  };
  for (const auto& write : writers) {
    const std::string kept = pathOf("kept.png");
    const std::string fresh = pathOf("fresh.png");
    QFile::remove(QString::fromStdString(fresh));
    putBytes(kept, "old");
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    ASSERT_EQ(::chown(kept.c_str(), owner, owner), 0);
    // kept has mode 0640 and the chosen owner, and must keep both through the replace; fresh does
    // not exist before its write.
    ASSERT_TRUE(write(kept).ok());
    ASSERT_TRUE(write(fresh).ok());
    EXPECT_EQ(bytesOf(kept), "new");
    EXPECT_EQ(statusOf(kept).st_mode & 07777, 0640u);
    EXPECT_EQ(statusOf(kept).st_uid, owner);
    // Worked example: with a umask of 022, 0666 & ~022 gives 0644.
    EXPECT_EQ(statusOf(fresh).st_mode & 07777, 0666u & ~mask);
  }
}

// A content file that is a link stays one: the file that it leads to is written.
TEST_F(Files, WritingThroughALinkReplacesTheFileItLeadsTo) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  putBytes(pathOf("real/contents.txt"), "old");
  ASSERT_TRUE(QFile::link(dir.filePath("real/contents.txt"), dir.filePath("link.txt")));
  // dangling.txt points at later.txt, which does not exist yet.
  ASSERT_TRUE(QFile::link(dir.filePath("real/later.txt"), dir.filePath("dangling.txt")));
  ASSERT_TRUE(files::writeText(pathOf("link.txt"), "new").ok());
  // Writing through the dangling link creates later.txt inside real and leaves the link in place.
  ASSERT_TRUE(files::writeText(pathOf("dangling.txt"), "later").ok());
  EXPECT_TRUE(QFileInfo(dir.filePath("link.txt")).isSymLink());
  EXPECT_TRUE(QFileInfo(dir.filePath("dangling.txt")).isSymLink());
  EXPECT_EQ(bytesOf(pathOf("real/contents.txt")), "new");
  EXPECT_EQ(bytesOf(pathOf("real/later.txt")), "later");
  EXPECT_EQ(entries("real"), (QStringList{"contents.txt", "later.txt"}));
}

// The read-back finds any difference between the file on the disk and what it should hold, and
// says where: the copies are larger than the pieces that it reads at a time.
TEST_F(Files, ReadBackFindsEveryDifference) {
  std::string original(3 << 20, '\0');
  for (std::size_t i = 0; i < original.size(); ++i)
    original[i] = static_cast<char>(i * 7 + i / 251);
  putBytes(pathOf("source.mp4"), original);
  const std::string copy = pathOf("copy.mp4");
  const auto differs = [&](const std::string& why) {
    return "디스크에 쓰인 파일이 원본과 다릅니다: " + copy + " (" + why + ")";
  };
  std::string changed = original;
  // (1 << 20) + 5 is 1,048,581, the offset that the message must report, lying past the first
  // 1,048,576 bytes.
  changed[(1 << 20) + 5] ^= 1;
  const struct Case {
    const char* what;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"the same", original, ""},
      {"a byte in the second piece", changed, differs("1048581바이트째부터")},
      {"a byte short", original.substr(1), differs("3145727바이트, 원본 3145728바이트")},
      {"empty", "", differs("0바이트, 원본 3145728바이트")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(files::writeText(copy, c.bytes).ok());
    // sameOnDisk compares two files and holdsOnDisk compares a file with bytes in memory; both
    // must give the same message in each case.
    EXPECT_EQ(files::sameOnDisk(copy, pathOf("source.mp4")).error, c.error);
    EXPECT_EQ(files::holdsOnDisk(copy, original).error, c.error);
  }
  EXPECT_EQ(
      files::sameOnDisk(pathOf("missing.mp4"), pathOf("source.mp4")).error,
      "파일을 읽을 수 없습니다: " + pathOf("missing.mp4") + " (" + std::strerror(ENOENT) + ")");
}

TEST_F(Files, FoldersAreMadeAndTriedForWriting) {
  // makeFolders creates every missing level and succeeds when the folder already exists.
  ASSERT_TRUE(files::makeFolders(pathOf("a/b/c")).ok());
  EXPECT_TRUE(QFileInfo(dir.filePath("a/b/c")).isDir());
  EXPECT_TRUE(files::makeFolders(pathOf("a/b")).ok()) << "there already";
  putBytes(pathOf("file"), "");
  // The message names file, the part of the path that blocks the creation, with ENOTDIR.
  EXPECT_EQ(files::makeFolders(pathOf("file/x")).error,
            "폴더를 만들 수 없습니다: " + pathOf("file") + " (" + std::strerror(ENOTDIR) + ")");

  EXPECT_TRUE(files::checkWritable(pathOf("a")).ok());
  // After the writability trial, a holds only its child b.
  EXPECT_EQ(entries("a"), QStringList{"b"}) << "the trial leaves nothing";
  EXPECT_EQ(files::checkWritable(pathOf("missing")).error,
            "폴더에 쓸 수 없습니다: " + pathOf("missing") + " (" + std::strerror(ENOENT) + ")");
}

TEST(FileNames, TemporaryFilesAreKnownByTheirNames) {
  const struct Case {
    const char* name;
    bool temporary;
  } cases[] = {
      {"contents-editor-a1B2c3.tmp", true},      {"contents-editor-ZZZZZZ.tmp", true},
      {"contents-editor-a1B2c.tmp", false},      {"contents-editor-a1B2c34.tmp", false},
      {"contents-editor-a1B_c3.tmp", false},     {"contents-editor-a1B2c3.TMP", false},
      {"xcontents-editor-a1B2c3.tmp", false},    {"contents.txt.a1B2c3", false},
      {"contents-editor-a1B2c3.tmp.png", false},
  };
  // The accepted names are contents-editor-, exactly six letters or digits, and .tmp in lower
  // case, with nothing before or after.
  for (const Case& c : cases) EXPECT_EQ(files::isTemporaryName(c.name), c.temporary) << c.name;
}

TEST_F(Files, StampsNoticeAnotherProgramsChangeButNotATouch) {
  const std::string path = pathOf("contents.txt");
  // rewrite puts the new bytes in place, then sets the modification time to now plus the given
  // seconds.
  const auto rewrite = [&](const std::string& bytes, int secondsLater) {
    putBytes(path, bytes);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater),
                                 QFileDevice::FileModificationTime));
  };
  const struct Case {
    const char* what;
    std::function<void()> change;
    bool changed;
  } cases[] = {
      {"nothing", [] {}, false},
      {"touched", [&] { rewrite("{\"a\": 1}", 5); }, false},
      {"same size, other bytes", [&] { rewrite("{\"a\": 2}", 5); }, true},
      {"other size", [&] { rewrite("{\"a\": 10}", 0); }, true},
      {"deleted: simply written again", [&] { QFile::remove(QString::fromStdString(path)); },
       false},
  };
  // Each case starts from a fresh write and a stamp of its bytes. A touch with the same bytes is
  // not a change, other bytes of the same size are, another size is a change even with the current
  // time, and a deleted file is not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(files::writeText(path, "{\"a\": 1}").ok());
    const files::Stamp stamp = files::stampOf(path, "{\"a\": 1}");
    c.change();
    EXPECT_EQ(files::changedSince(path, stamp), c.changed);
  }
  EXPECT_FALSE(files::changedSince(path, files::Stamp{})) << "never read: nothing to compare";
}

}  // namespace
