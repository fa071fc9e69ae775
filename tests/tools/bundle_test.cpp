#include "tools/bundle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "platform/files.h"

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

}  // namespace

TEST(Bundle, TheMuseumBundleIsItsFolder) {
  const Example museum = example("museum");
  QTemporaryDir out;
  const QString folder = out.filePath("device");  // made by the bundle
  const BundleReport report = bundle(*museum.document, museum.path, folder.toStdString());
  EXPECT_EQ(report.error, "");
  EXPECT_TRUE(report.notCopied.empty());
  EXPECT_TRUE(report.unnamed.empty());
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
            (std::vector<std::string>{"icon/accompany.png", "movie/intro.mp4", "img/hours.png"}));
  EXPECT_EQ(report.notCopied,
            (std::vector<std::string>{
                "img\\logo.png: 경로 구분자로 \\ 대신 / 를 써야 합니다",
                "img/desk.jpg: 파일이 없습니다",
                "../shared/floor-map.jpg: 컨텐츠 파일의 폴더 밖을 가리킵니다",
                "/media/usb/nursing.png: 컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다",
            }));
  EXPECT_EQ(report.unnamed, (std::vector<std::string>{"img/logo.png", "img/old-survey.png"}));
  std::vector<std::string> written;
  for (const auto& [name, bytes] : filesIn(folder)) written.push_back(name);
  EXPECT_EQ(written, (std::vector<std::string>{"contents.txt", "icon/accompany.png",
                                               "img/hours.png", "movie/intro.mp4"}));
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

// However early a bundle stops, a content file in it never names a file that it lacks.
TEST(Bundle, AStoppedBundleHasNoContentFile) {
  const Example museum = example("museum");
  const std::size_t media = namedMedia(*museum.document).size();
  for (std::size_t stop = 1; stop <= media; ++stop) {
    SCOPED_TRACE(stop);
    QTemporaryDir out;
    std::size_t copies = 0;
    const BundleReport report =
        bundle(*museum.document, museum.path, out.path().toStdString(),
               [&](const std::string&) { return ++copies < stop || stop == media; });
    const auto written = filesIn(out.path());
    if (stop < media) {
      EXPECT_EQ(report.error, "내보내기를 멈추었습니다");
      EXPECT_EQ(written.count("contents.txt"), 0u);
      EXPECT_EQ(written.size(), stop);
    } else {
      EXPECT_EQ(report.error, "");
      EXPECT_EQ(written.size(), media + 1);
    }
  }
}
