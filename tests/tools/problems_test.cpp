#include "tools/problems.h"

#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <sstream>
#include <utility>

#include "contents/contents.h"

using namespace tools;

namespace {

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The example's problems as "PATH: description".
std::vector<std::string> problemsOf(const std::string& folder) {
  const std::string file = std::string(EXAMPLES_DIR) + "/" + folder + "/contents.txt";
  std::vector<std::string> lines;
  for (const Problem& problem : findProblems(*contents::readContents(readText(file)), file))
    lines.push_back(jsonPath(problem.spot) + ": " + problem.description);
  return lines;
}

contents::ContentsPtr document(const std::string& json) { return contents::readContents(json); }

}  // namespace

TEST(Problems, TheExampleOfProblemsHasEachWhereItIs) {
  const std::string folder = QDir::cleanPath(EXAMPLES_DIR "/problems").toStdString();
  EXPECT_EQ(
      problemsOf("problems"),
      (std::vector<std::string>{
          "logo_image: 경로 구분자로 \\ 대신 / 를 써야 합니다: img\\logo.png",
          "slot_list[0].accompany_contents.name: 필수 항목이 비어 있습니다",
          "slot_list[0].accompany_contents.place_list[0].poi: 필수 항목이 비어 있습니다",
          "slot_list[0].accompany_contents.place_list[0].dest_image: 파일이 없습니다: " + folder +
              "/img/desk.jpg",
          "slot_list[0].accompany_contents.place_list[0].stay_sec: 대기시간이 0 이하입니다: 0",
          "slot_list[0].accompany_contents.place_list[0].page.image: 컨텐츠 파일의 폴더 밖을 "
          "가리킵니다: ../shared/floor-map.jpg",
          "slot_list[1].docent_contents.docent_list[0].point_list[1].stay_sec: 대기시간이 0 "
          "이하입니다: -5",
          "slot_list[2].external_app_contents.external_app_list[0].image: 이 항목에는 jpg, png "
          "파일만 쓸 수 있습니다: movie/intro.mp4",
          "slot_list[3].icon_info_contents.icon_info_list[0].image: 컨텐츠 파일의 폴더를 기준으로 "
          "한 경로가 아닙니다: /media/usb/nursing.png",
          "slot_list[4].menu_info_contents.menu_info_list[0].image_list[1]: 필수 항목이 비어 "
          "있습니다",
          "standby_contents.movie_list[1]: 이 항목에는 mp4 파일만 쓸 수 있습니다: img/hours.png",
      }));
}

TEST(Problems, TheMuseumHasNone) { EXPECT_EQ(problemsOf("museum"), std::vector<std::string>{}); }

TEST(Problems, MediaNamesThatTheDeviceCannotFollow) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.png", ""},
      {"img/sub/a.png", ""},
      {"./a.png", ""},
      {"img/../a.png", ""},
      {"..a.png", ""},
      {"../a.png", "컨텐츠 파일의 폴더 밖을 가리킵니다"},
      {"img/../../a.png", "컨텐츠 파일의 폴더 밖을 가리킵니다"},
      {"..\\a.png", "컨텐츠 파일의 폴더 밖을 가리킵니다"},
      {"/srv/a.png", "컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다"},
      {"\\a.png", "컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다"},
      {"C:/media/a.png", "컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다"},
      {"d:a.png", "컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다"},
      {"img\\a.png", "경로 구분자로 \\ 대신 / 를 써야 합니다"},
  };
  for (const auto& [name, fault] : cases) EXPECT_EQ(mediaNameFault(name), fault) << name;
}

TEST(Problems, KindsOfFileGoByExtensionWithoutRegardToCase) {
  const auto doc = document(R"({"logo_image": "LOGO.PNG", "standby_contents": {"movie_list":
      ["a.MP4", "a.mp4.png", "movie", ".mp4"]}})");
  std::vector<std::string> found;
  for (const Problem& problem : findProblems(*doc, "")) found.push_back(jsonPath(problem.spot));
  EXPECT_EQ(found, (std::vector<std::string>{"standby_contents.movie_list[1]",
                                             "standby_contents.movie_list[2]",
                                             "standby_contents.movie_list[3]"}));
}

TEST(Problems, FilesAreLookedForBesideTheContentFileOnly) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("img"));
  QFile(dir.filePath("img/here.png")).open(QIODevice::WriteOnly);
  QDir(dir.path()).mkpath("img/folder.png");
  const auto doc = document(
      R"({"logo_image": "img/here.png", "slot_list": [{"menu_info_contents": {"name": "m",
      "menu_info_list": [{"name": "a", "image_list": ["img/here.png", "img/gone.png",
      "img/folder.png", "img/gone.png"]}]}}]})");
  std::vector<std::string> found;
  for (const Problem& problem : findProblems(*doc, dir.filePath("contents.txt").toStdString()))
    found.push_back(jsonPath(problem.spot) + ": " + problem.description);
  const std::string missing = "파일이 없습니다: " + dir.path().toStdString();
  EXPECT_EQ(found,
            (std::vector<std::string>{
                "slot_list[0].menu_info_contents.menu_info_list[0].image_list[1]: " + missing +
                    "/img/gone.png",
                "slot_list[0].menu_info_contents.menu_info_list[0].image_list[2]: " + missing +
                    "/img/folder.png",
                "slot_list[0].menu_info_contents.menu_info_list[0].image_list[3]: " + missing +
                    "/img/gone.png"}));
  // A document without a file yet: nothing to look beside.
  EXPECT_TRUE(findProblems(*doc, "").empty());
}
