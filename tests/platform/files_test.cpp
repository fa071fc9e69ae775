#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "contents/utf8.h"

namespace {

using ::testing::HasSubstr;

std::string bytesOf(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll().toStdString();
}

void putBytes(const std::string& path, const std::string& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
            static_cast<qint64>(bytes.size()));
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  std::string pathOf(const char* name) const { return dir.filePath(name).toStdString(); }
  QStringList entries(const char* folder = ".") const {
    return QDir(dir.filePath(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir;
};

TEST_F(Files, WriteReplacesTheWholeFileAndReadsBackByteExact) {
  const std::string path = pathOf("안내.txt");
  const std::string longer = "{\n  \"name\": \"동행안내 컨텐츠\",\n  \"slot_list\": []\n}";
  const std::string shorter = "\xEF\xBB\xBF{\n  \"name\": \"홈\"\n}";

  ASSERT_TRUE(files::writeText(path, longer).ok());
  const files::Result second = files::writeText(path, shorter);
  ASSERT_TRUE(second.ok()) << second.error;

  EXPECT_EQ(bytesOf(path), shorter);
  std::string text;
  const files::Result read = files::readText(path, text);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(text, shorter);
  EXPECT_EQ(entries(), QStringList{"안내.txt"});
}

TEST_F(Files, MissingFileReportsPathAndReason) {
  const std::string path = pathOf("missing.txt");
  std::string text = "before";
  const files::Result result = files::readText(path, text);
  EXPECT_FALSE(result.ok());
  EXPECT_THAT(result.error, HasSubstr("'" + path + "'"));
  EXPECT_THAT(result.error, HasSubstr("No such file"));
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
    EXPECT_THAT(result.error, HasSubstr("UTF-8"));
    EXPECT_THAT(result.error, HasSubstr(path));
    EXPECT_EQ(text, "before");
  }
}

// The check over the bytes takes exactly what Qt's strict UTF-8 decoder takes, which it replaced:
// every lead byte followed by up to three bytes from the edges of the ranges.
TEST_F(Files, Utf8CheckAgreesWithQtsDecoder) {
  const auto qtTakes = [](const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder.decode(QByteArrayView(bytes));
    return !decoder.hasError();
  };
  const std::vector<unsigned char> edges = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90,
                                            0x9F, 0xA0, 0xBF, 0xC0, 0xF4, 0xFF};
  int checked = 0;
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
      tails = std::move(longer);
    }
  }
  EXPECT_GT(checked, 200000);
}

TEST_F(Files, ReadsLargeFilesAndFilesThatDoNotKnowTheirSize) {
  std::string large;
  for (int i = 0; large.size() < 300'000; ++i) large += "동행안내 " + std::to_string(i) + "\n";
  const std::string path = pathOf("large.txt");
  putBytes(path, large);
  std::string text;
  ASSERT_TRUE(files::readText(path, text).ok());
  EXPECT_EQ(text, large);
  putBytes(pathOf("empty.txt"), "");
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
  if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  const std::string old = pathOf("locked/guide.txt");
  putBytes(old, "old");
  const std::string secret = pathOf("secret.txt");
  putBytes(secret, "secret");
  QFile::setPermissions(QString::fromStdString(secret), {});
  const QString locked = dir.filePath("locked");
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);

  const files::Result replace = files::writeText(old, "new");
  const files::Result create = files::writeText(pathOf("locked/new.txt"), "new");
  std::string text;
  const files::Result read = files::readText(secret, text);
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  EXPECT_FALSE(replace.ok());
  EXPECT_THAT(replace.error, HasSubstr(old));
  EXPECT_FALSE(create.ok());
  EXPECT_EQ(bytesOf(old), "old");
  EXPECT_EQ(entries("locked"), QStringList{"guide.txt"});
  EXPECT_FALSE(read.ok());
  EXPECT_THAT(read.error, HasSubstr(secret));
}

TEST_F(Files, StampsNoticeAnotherProgramsChangeButNotATouch) {
  const std::string path = pathOf("contents.txt");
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
