#include "tools/bundle.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "contents/utf8.h"
#include "platform/files.h"
#include "tools/problems.h"

using namespace tools;

namespace {

// Every file below `folder` by its relative path, with its bytes.
std::map<std::string, QByteArray> filesIn(const QString& folder) {
  std::map<std::string, QByteArray> found;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    found[QDir(folder).relativeFilePath(file.fileName()).toStdString()] = file.readAll();
  }
  return found;
}

struct Example {
  std::string path;
  contents::ContentsPtr document;
};

Example example(const std::string& name) {
  Example loaded{std::string(EXAMPLES_DIR) + "/" + name + "/contents.txt", nullptr};
  std::string text;
  EXPECT_TRUE(files::readText(loaded.path, text).ok());
  loaded.document = contents::readContents(text);
  return loaded;
}

// A content folder of a test: media files put in it, and a document that names them.
class Source {
 public:
  Source() { EXPECT_TRUE(dir.isValid()); }
  QString at(const QString& name) const { return dir.filePath(name); }
  std::string contentPath() const { return at("contents.txt").toStdString(); }
  void put(const QString& name, const QByteArray& bytes) const {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QFileInfo(at(name)).path()));
    QFile file(at(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // A document that names `names` in the standby movies.
  static contents::ContentsPtr naming(const std::vector<std::string>& names) {
    nlohmann::json json;
    json["standby_contents"]["movie_list"] = names;
    return contents::readContents(json.dump());
  }

  QTemporaryDir dir;
};

// The names of the files below `folder`, relative to it.
std::vector<std::string> namesIn(const QString& folder) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : filesIn(folder)) names.push_back(name);
  return names;
}

// Lifts the test's limit on free space however the test ends.
struct FreeSpace {
  explicit FreeSpace(std::int64_t bytes) { files::testing::setFreeSpace(bytes); }
  ~FreeSpace() { files::testing::setFreeSpace(-1); }
};

// Makes `folder` unwritable, or writable again, for root too, which file modes do not stop: root
// sets the immutable flag. False when that cannot be done here.
bool lock(const QString& folder, bool locked) {
  if (::geteuid() != 0) {
    return QFile::setPermissions(folder,
                                 locked ? QFile::ReadOwner | QFile::ExeOwner
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const int fd = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = locked ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (fd >= 0) ::close(fd);
  return done;
}

}  // namespace

TEST(Bundle, TheMuseumBundleIsItsFolder) {
  const Example museum = example("museum");
  QTemporaryDir out;
  const QString folder = out.filePath("device");  // made by the bundle
  const BundleReport report = bundle(*museum.document, museum.path, folder.toStdString());
  EXPECT_EQ(report.error, "");
  EXPECT_TRUE(report.notCopied.empty());
  EXPECT_TRUE(report.unnamed.empty());
  EXPECT_TRUE(report.unreadable.empty());
  EXPECT_EQ(report.copied.size(), namedMedia(*museum.document).size());
  EXPECT_EQ(filesIn(folder), filesIn(EXAMPLES_DIR "/museum"));
}

// Names that lead outside are reported, never followed; missing files are reported; files that
// nothing names are listed and left where they are.
TEST(Bundle, WhatCannotBeCopiedIsReportedAndNothingLandsOutside) {
  const Example problems = example("problems");
  QTemporaryDir out;
  const QString folder = out.filePath("device");
  const BundleReport report = bundle(*problems.document, problems.path, folder.toStdString());
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(report.copied,
            (std::vector<std::string>{"icon/accompany.png", "movie/intro.mp4", "img/hours.png",
                                      "img/broken.png", "movie/broken.mp4"}));
  EXPECT_EQ(report.notCopied,
            (std::vector<std::string>{
                "img\\logo.png: 경로 구분자로 \\ 대신 / 를 써야 합니다",
                "img/desk.jpg: 파일이 없습니다",
                "../shared/floor-map.jpg: 컨텐츠 파일의 폴더 밖을 가리킵니다",
                "/media/usb/nursing.png: 컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다",
            }));
  EXPECT_EQ(report.unnamed, (std::vector<std::string>{"img/logo.png", "img/old-survey.png"}));
  // Copied all the same: the operator decides.
  EXPECT_EQ(report.unreadable,
            (std::vector<std::string>{
                "img/broken.png: 이미지 파일이 중간에 잘렸습니다",
                "movie/broken.mp4: 동영상 파일이 중간에 잘렸습니다 (3.6 kB 중 2.0 kB만 있습니다)",
            }));
  std::vector<std::string> written;
  for (const auto& [name, bytes] : filesIn(folder)) written.push_back(name);
  EXPECT_EQ(written,
            (std::vector<std::string>{"contents.txt", "icon/accompany.png", "img/broken.png",
                                      "img/hours.png", "movie/broken.mp4", "movie/intro.mp4"}));
  EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"device"});
  EXPECT_TRUE(QFile::exists(EXAMPLES_DIR "/problems/img/old-survey.png")) << "never deleted";
}

TEST(Bundle, OnlyIntoAnEmptyFolderOutsideTheContentFolder) {
  QTemporaryDir out;
  QDir root(out.path());
  ASSERT_TRUE(root.mkpath("work/img") && root.mkpath("full"));
  QFile(root.filePath("full/x")).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(root.filePath("work"), root.filePath("link")));
  const std::string contentPath = root.filePath("work/contents.txt").toStdString();
  const auto document = contents::readContents("{}");
  const struct Case {
    const char* folder;
    const char* error;
  } cases[] = {
      {"work", "컨텐츠 파일의 폴더 안에는 내보낼 수 없습니다"},
      {"work/device", "컨텐츠 파일의 폴더 안에는 내보낼 수 없습니다"},
      {"work/img/../device", "컨텐츠 파일의 폴더 안에는 내보낼 수 없습니다"},
      {"link/device", "컨텐츠 파일의 폴더 안에는 내보낼 수 없습니다"},
      {"full", "비어 있는 폴더에만 내보낼 수 있습니다"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string folder = root.filePath(c.folder).toStdString();
    const BundleReport report = bundle(*document, contentPath, folder);
    EXPECT_EQ(report.error.rfind(c.error, 0), 0u) << report.error;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder) + "/contents.txt"));
  }
  EXPECT_FALSE(root.exists("work/device"));
  EXPECT_EQ(bundle(*document, contentPath, root.filePath("new/device").toStdString()).error, "");
  EXPECT_TRUE(root.exists("new/device/contents.txt"));
}

// However early a bundle stops, while copying or while checking the copies, a content file in
// it never names a file that it lacks.
TEST(Bundle, AStoppedBundleHasNoContentFile) {
  Source source;
  const std::vector<std::string> names = {"a.png", "img/b.png", "movie/c.mp4"};
  for (const std::string& name : names) source.put(QString::fromStdString(name), "media");
  const auto document = Source::naming(names);
  const std::size_t media = names.size();
  for (const bool checking : {false, true}) {
    for (std::size_t stop = 1; stop <= media; ++stop) {
      SCOPED_TRACE(std::to_string(stop) + (checking ? " checked" : " copied"));
      QTemporaryDir out;
      std::vector<BundleProgress> steps;
      const BundleReport report = bundle(*document, source.contentPath(), out.path().toStdString(),
                                         [&](const BundleProgress& step) {
                                           steps.push_back(step);
                                           return step.checking != checking || step.done < stop;
                                         });
      EXPECT_EQ(steps.size(), checking ? media + stop : stop);
      EXPECT_EQ(steps.back().total, media);
      EXPECT_EQ(report.error, "내보내기를 멈추었습니다");
      EXPECT_EQ(filesIn(out.path()).count("contents.txt"), 0u);
      EXPECT_EQ(filesIn(out.path()).size(), checking ? media : stop);
    }
  }
}

// A media name that leads outside the content folder through a link is never followed: it is
// reported with the real path, and nothing of the outside lands in the bundle. Links that stay
// inside are copied as the files they lead to.
TEST(Bundle, LinksThatLeadOutsideTheFolderAreNeverFollowed) {
  Source source;
  QTemporaryDir outside;
  QFile secret(outside.filePath("shadow"));
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly) && secret.write("secret") == 6);
  secret.close();
  ASSERT_TRUE(QFile::link(outside.path(), source.at("img")));
  ASSERT_TRUE(QFile::link(secret.fileName(), source.at("shadow.png")));
  source.put("real/in.png", "inside");
  ASSERT_TRUE(QFile::link(source.at("real/in.png"), source.at("alias.png")));
  ASSERT_TRUE(QFile::link("real", source.at("movie")));

  const auto document = Source::naming({"img/shadow", "shadow.png", "alias.png", "movie/in.png"});
  QTemporaryDir out;
  const BundleReport report = bundle(*document, source.contentPath(), out.path().toStdString());
  const std::string real = QFileInfo(outside.path()).canonicalFilePath().toStdString() + "/shadow";
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(report.notCopied, (std::vector<std::string>{
                                  "img/shadow: 링크를 따라 컨텐츠 폴더 밖을 가리킵니다: " + real,
                                  "shadow.png: 링크를 따라 컨텐츠 폴더 밖을 가리킵니다: " + real,
                              }));
  EXPECT_EQ(report.copied, (std::vector<std::string>{"alias.png", "movie/in.png"}));
  EXPECT_EQ(filesIn(out.path()), (std::map<std::string, QByteArray>{
                                     {"alias.png", "inside"},
                                     {"contents.txt", contents::writeContents(*document).c_str()},
                                     {"movie/in.png", "inside"}}));
}

// On a FAT or exFAT stick the second of two names that differ only in case would overwrite the
// first: no bundle is written at all.
TEST(Bundle, NamesThatClashInCaseRefuseTheWholeBundle) {
  Source source;
  source.put("img/a.png", "lower");
  source.put("Img/A.PNG", "upper");
  source.put("b.png", "b");
  const auto document = Source::naming({"b.png", "img/a.png", "Img/A.PNG"});
  QTemporaryDir out;
  const QString folder = out.filePath("device");
  const BundleReport report = bundle(*document, source.contentPath(), folder.toStdString());
  EXPECT_EQ(report.error,
            "대소문자만 다른 이름이 서로 다른 파일을 가리킵니다. USB 메모리(FAT, exFAT)에서는 한 "
            "파일이 되므로 내보내지 않았습니다: img/a.png, Img/A.PNG");
  EXPECT_TRUE(report.copied.empty());
  EXPECT_FALSE(QFileInfo::exists(folder)) << "nothing is written";
}

// Names that a stick cannot hold are reported, not copied; every name is shown with its control
// and direction characters escaped, so that none cuts or turns a line of the report.
TEST(Bundle, ReportedNamesAreShownEscapedAndNamesAStickCannotHoldAreNotCopied) {
  Source source;
  const std::vector<std::string> names = {std::string("img/a\0b.png", 11),
                                          "img/a\nb.png",
                                          "img/con.png",
                                          "img/a?.png",
                                          "img/dot.png.",
                                          "img/\u202egnp.png"};
  for (const std::string& name : names) {
    if (name.find('\0') == std::string::npos) source.put(QString::fromStdString(name), "x");
  }
  QTemporaryDir out;
  const BundleReport report =
      bundle(*Source::naming(names), source.contentPath(), out.path().toStdString());
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(report.notCopied, (std::vector<std::string>{
                                  "img/a\\u0000b.png: " + mediaNameFault(names[0]),
                                  "img/a\\nb.png: " + mediaNameFault(names[1]),
                                  "img/con.png: " + mediaNameFault(names[2]),
                                  "img/a?.png: " + mediaNameFault(names[3]),
                                  "img/dot.png.: " + mediaNameFault(names[4]),
                              }));
  EXPECT_EQ(report.copied, (std::vector<std::string>{names[5]}));
  EXPECT_TRUE(report.unnamed.empty()) << "named, if wrongly";
  for (const std::string& line : report.notCopied) {
    EXPECT_FALSE(utf8::hasHiddenCharacters(line)) << line;
  }
}

// A name written in two ways is one file, copied and counted once.
TEST(Bundle, NamesOfOneFileAreCopiedAndCountedOnce) {
  Source source;
  source.put("img/a.png", "a");
  QTemporaryDir out;
  const BundleReport report =
      bundle(*Source::naming({"img/a.png", "img/./a.png", "img//a.png", "./img/a.png"}),
             source.contentPath(), out.path().toStdString());
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(report.copied, (std::vector<std::string>{"img/a.png"}));
  EXPECT_TRUE(report.notCopied.empty());
  EXPECT_EQ(namesIn(out.path()), (std::vector<std::string>{"contents.txt", "img/a.png"}));
}

// A stick that fills up leaves no media cut short under their names, says that it is full, and
// gets no content file.
TEST(Bundle, AFullStickLeavesNoCopyCutShort) {
  const Example museum = example("museum");
  qint64 total = 0;
  for (const auto& [name, bytes] : filesIn(EXAMPLES_DIR "/museum")) total += bytes.size();
  QTemporaryDir out;
  BundleReport report;
  {
    const FreeSpace half(total / 2);
    report = bundle(*museum.document, museum.path, out.path().toStdString());
  }
  EXPECT_EQ(report.error, "복사하지 못한 파일이 있어 컨텐츠 파일은 쓰지 않았습니다");
  ASSERT_FALSE(report.notCopied.empty());
  const std::string full =
      "저장 공간이 가득 차서 파일을 쓸 수 없습니다: " + out.path().toStdString();
  for (const std::string& line : report.notCopied) {
    EXPECT_NE(line.find(": 복사하지 못했습니다: " + full), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("(") + std::strerror(ENOSPC) + ")"), std::string::npos);
  }
  const auto written = filesIn(out.path());
  const auto sources = filesIn(EXAMPLES_DIR "/museum");
  EXPECT_EQ(written.size(), report.copied.size());
  for (const auto& [name, bytes] : written) EXPECT_EQ(bytes, sources.at(name)) << name;
}

// Every copy is read back once the last one is written: a copy that the stick lost meanwhile (as
// to a later copy under a name that it takes for the same) is found, removed and reported.
TEST(Bundle, EveryCopyIsCheckedAgainAfterTheLastOne) {
  const Example museum = example("museum");
  const std::string first = namedMedia(*museum.document).front();
  QTemporaryDir out;
  const BundleReport report = bundle(*museum.document, museum.path, out.path().toStdString(),
                                     [&](const BundleProgress& step) {
                                       if (!step.checking && step.done == step.total) {
                                         QFile copy(out.filePath(QString::fromStdString(first)));
                                         EXPECT_TRUE(copy.open(QIODevice::ReadWrite));
                                         EXPECT_TRUE(copy.write("lost") == 4);
                                       }
                                       return true;
                                     });
  EXPECT_EQ(report.error, "복사하지 못한 파일이 있어 컨텐츠 파일은 쓰지 않았습니다");
  EXPECT_EQ(report.notCopied,
            (std::vector<std::string>{
                first + ": 복사하지 못했습니다: 디스크에 쓰인 파일이 원본과 다릅니다: " +
                out.filePath(QString::fromStdString(first)).toStdString() + " (0바이트째부터)"}));
  EXPECT_EQ(filesIn(out.path()).count(first), 0u);
  EXPECT_EQ(filesIn(out.path()).count("contents.txt"), 0u);
}

// What an interrupted bundle or save left (the writer's temporary files, folders with nothing
// else) does not block the next bundle: it is removed. Anything else still does, and stays.
TEST(Bundle, LeftoversOfAnInterruptedWriteAreClearedAway) {
  Source source;
  source.put("img/a.png", "a");
  const auto document = Source::naming({"img/a.png"});
  const struct Case {
    std::vector<const char*> files;
    bool goesOn;
  } cases[] = {
      {{"contents-editor-a1B2c3.tmp", "img/contents-editor-ZZZZZZ.tmp", "movie/"}, true},
      {{"empty/inner/"}, true},
      {{"contents-editor-a1B2c3.tmp", "img/a.png"}, false},
      {{"contents-editor-a1B2c3.tmp", "contents.txt.a1B2c3"}, false},
      {{"img/contents-editor-a1B2c3.tmp", ".hidden"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    QTemporaryDir out;
    std::vector<std::string> before;
    for (const char* name : c.files) {
      const QString path = out.filePath(name);
      ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
      if (!path.endsWith('/')) QFile(path).open(QIODevice::WriteOnly);
    }
    const auto left = namesIn(out.path());
    const BundleReport report = bundle(*document, source.contentPath(), out.path().toStdString());
    if (c.goesOn) {
      EXPECT_EQ(report.error, "");
      EXPECT_EQ(namesIn(out.path()), (std::vector<std::string>{"contents.txt", "img/a.png"}));
      EXPECT_EQ(QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"img"});
    } else {
      EXPECT_EQ(report.error, "비어 있는 폴더에만 내보낼 수 있습니다: " + out.path().toStdString());
      EXPECT_EQ(namesIn(out.path()), left);
    }
  }
}

// A folder that cannot be written gives one message and no bundle, not a failure for each file.
TEST(Bundle, AFolderThatCannotBeWrittenGivesOneMessage) {
  const Example museum = example("museum");
  QTemporaryDir out;
  const QString locked = out.filePath("locked");
  ASSERT_TRUE(QDir().mkpath(locked));
  if (!lock(locked, true)) GTEST_SKIP() << "no folder can be made unwritable here";
  const BundleReport into = bundle(*museum.document, museum.path, locked.toStdString());
  const BundleReport below =
      bundle(*museum.document, museum.path, (locked + "/device").toStdString());
  ASSERT_TRUE(lock(locked, false));
  const std::string reason = ::geteuid() == 0 ? std::strerror(EPERM) : std::strerror(EACCES);
  EXPECT_EQ(into.error, "폴더에 쓸 수 없습니다: " + locked.toStdString() + " (" + reason + ")");
  EXPECT_EQ(below.error,
            "폴더를 만들 수 없습니다: " + locked.toStdString() + "/device (" + reason + ")");
  for (const BundleReport& report : {into, below}) {
    EXPECT_TRUE(report.notCopied.empty());
    EXPECT_TRUE(report.copied.empty());
  }
  EXPECT_TRUE(QDir(locked).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A bundle killed at any moment leaves only whole copies under media names and a content file
// only beside all its media; a new bundle into the same folder goes on when only temporary files
// are left, and is refused otherwise.
TEST(InterruptedBundle, KilledBundleLeavesOnlyWholeCopies) {
  Source source;
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) {
    QByteArray bytes(1 << 20, '\0');
    QRandomGenerator(i).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    names.push_back("movie/" + std::to_string(i) + ".mp4");
    source.put(QString::fromStdString(names.back()), bytes);
  }
  const auto document = Source::naming(names);
  const auto sources = filesIn(source.dir.path());
  const auto run = [&](const QString& folder) {
    return bundle(*document, source.contentPath(), folder.toStdString());
  };
  // The quicker of two runs: the first one reads the sources cold, and kills timed by it would
  // land after the end of warm runs.
  qint64 whole = std::numeric_limits<qint64>::max();
  for (int timingRun = 0; timingRun < 2; ++timingRun) {
    QTemporaryDir timing;
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(run(timing.path()).error, "");
    whole = std::min(whole, std::max<qint64>(timer.nsecsElapsed() / 1000, 1));
  }

  std::mt19937 random(2024);
  int cut = 0;
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE(trial);
    QTemporaryDir out;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(run(out.path()).error.empty() ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % whole));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    bool onlyLeftovers = true;
    std::size_t media = 0;
    for (const auto& [name, bytes] : filesIn(out.path())) {
      if (files::isTemporaryName(QFileInfo(QString::fromStdString(name)).fileName().toStdString()))
        continue;
      onlyLeftovers = false;
      if (name == "contents.txt") continue;
      ++media;
      EXPECT_EQ(bytes, sources.at(name)) << name;
    }
    const bool complete = filesIn(out.path()).count("contents.txt") == 1;
    if (complete) {
      EXPECT_EQ(media, names.size());
    } else {
      ++cut;
    }

    const BundleReport again = run(out.path());
    if (onlyLeftovers) {
      EXPECT_EQ(again.error, "");
      EXPECT_EQ(filesIn(out.path()).size(), names.size() + 1);
    } else {
      EXPECT_EQ(again.error, "비어 있는 폴더에만 내보낼 수 있습니다: " + out.path().toStdString());
    }
  }
  EXPECT_GT(cut, 0) << "the kills landed before the end";
}
