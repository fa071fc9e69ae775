/*
 * Checks the problem finder end to end: findProblems takes a parsed contents document and the path
 * of its content file, and returns Problem records, each with a spot that jsonPath renders and a
 * Korean description. The helpers read an example folder or inline JSON, run the finder and
 * flatten each problem to "PATH: description", so whole lists are compared in order. Other tests
 * check the lower parts alone: mediaNameFault for one name, findMedia for where a name leads
 * through links, and caseClashes for names that differ only in case. Tests that need media build
 * them with putFile in a QTemporaryDir, whose content file itself need not exist.
 */
#include "tools/problems.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <utility>

#include "contents/contents.h"
#include "media/media_check.h"
#include "platform/media_file.h"

using namespace tools;
using namespace std::string_literals;

namespace {

// Binary mode passes the file's bytes to the parser unchanged, with no newline translation.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The example's problems as "PATH: description".
std::vector<std::string> problemsOf(const std::string& folder) {
  // The real content file path is passed, so media names resolve inside that example folder and
  // descriptions of missing or broken files show absolute paths under it.
  const std::string file = std::string(EXAMPLES_DIR) + "/" + folder + "/contents.txt";
  std::vector<std::string> lines;
  // Each flattened line keeps the finder's order, so the comparisons check order as well as
  // content.
  for (const Problem& problem : findProblems(*contents::readContents(readText(file)), file))
    lines.push_back(jsonPath(problem.spot) + ": " + problem.description);
  return lines;
}

contents::ContentsPtr document(const std::string& json) { return contents::readContents(json); }

// The problems of `json` beside the content file `contentPath`, as "PATH: description".
std::vector<std::string> linesOf(const std::string& json, const std::string& contentPath = "") {
  std::vector<std::string> lines;
  // With the default empty contentPath there is no folder to look beside, so only checks that need
  // no files can report.
  for (const Problem& problem : findProblems(*document(json), contentPath))
    lines.push_back(jsonPath(problem.spot) + ": " + problem.description);
  return lines;
}

// A small file that the device can show, of the kind that its extension says.
void putFile(const QString& path) {
  // Parent folders are made first, so nested names such as the ones under movie/ can be written.
  QDir().mkpath(QFileInfo(path).absolutePath());
  // The kind comes from media::kindByName, which goes by the name alone. A movie is a copy of a
  // known good mp4, an image is a 4x4 picture, and any other file just holds its own path as text
  // so that it exists.
  if (media::kindByName(path) == media::Kind::Movie) {
    ASSERT_TRUE(QFile::copy(TEST_DATA_DIR "/media/good.mp4", path));
  } else if (media::kindByName(path) == media::Kind::Image) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The lowercased suffix is passed as the format, so the bytes match the extension: Img/A.PNG
    // is saved with format png.
    ASSERT_TRUE(image.save(path, QFileInfo(path).suffix().toLower().toLatin1().constData()));
  } else {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(path.toUtf8());
  }
}

}  // namespace

TEST(Problems, TheExampleOfProblemsHasEachWhereItIs) {
  // Cleaned so the text matches the absolute folder that the finder puts into missing and broken
  // file descriptions.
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
          "slot_list[4].menu_info_contents.menu_info_list[0].image_list[2]: 이미지 파일이 중간에 "
          "잘렸습니다: " +
              folder + "/img/broken.png",
          "standby_contents.movie_list[1]: 이 항목에는 mp4 파일만 쓸 수 있습니다: img/hours.png",
          "promote_contents.movie_list[1]: 동영상 파일이 중간에 잘렸습니다 (3.6 kB 중 2.0 kB만 "
          "있습니다): " +
              folder + "/movie/broken.mp4",
      }));
}

// A second example that is expected to be clean, so a check that reports good content fails here.
TEST(Problems, TheMuseumHasNone) { EXPECT_EQ(problemsOf("museum"), std::vector<std::string>{}); }

TEST(Problems, MediaNamesThatTheDeviceCannotFollow) {
  const std::string stick = "USB 메모리에 쓸 수 없는 문자(: * ? \" < > |)가 있습니다";
  const std::string ending = "점이나 공백으로 끝나는 이름은 USB 메모리에 쓸 수 없습니다";
  const std::string reserved = "CON, NUL 같은 예약된 이름은 USB 메모리에 쓸 수 없습니다";
  const std::string control = "제어 문자가 들어 있습니다";
  // Only leaving the folder is a fault: img/../a.png stays inside and ..a.png is a plain name,
  // while a backslash path starting with .. reports leaving rather than the separator. Drive
  // letters count as absolute, not as a ':' character. Reserved names match the part before the
  // first dot, in any folder and any case, with COM and LPT only 1 to 9, so com0, com10 and
  // console pass. A leading space passes, but a trailing dot or space in any part does not.
  const std::pair<std::string, std::string> cases[] = {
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
      {"img:b.png", stick},
      {"img/a*.png", stick},
      {"a?.png", stick},
      {"a\"b.png", stick},
      {"a<b.png", stick},
      {"a>b.png", stick},
      {"a|b.png", stick},
      {"a.png.", ending},
      {"a.png ", ending},
      {"img./a.png", ending},
      {"img /a.png", ending},
      {" a.png", ""},
      {"con", reserved},
      {"img/CON.png", reserved},
      {"Aux.tar.gz", reserved},
      {"nul/a.png", reserved},
      {"prn.jpg", reserved},
      {"com1.png", reserved},
      {"LPT9.mp4", reserved},
      {"com0.png", ""},
      {"com10.png", ""},
      {"console.png", ""},
      {"img/a\0b.png"s, control},
      {"a\nb.png", control},
      {"a\tb.png", control},
      {"a\x7f.png", control},
      {"a\u0085.png", control},
      {"a\u202e.png", ""},
      {"이미지/안내.png", ""},
  };
  // The s literal keeps the case with an embedded NUL whole. DEL and U+0085 count as control
  // characters; U+202E and Korean letters do not. Streaming the name labels a failing case.
  for (const auto& [name, fault] : cases) EXPECT_EQ(mediaNameFault(name), fault) << name;
}

TEST(Problems, KindsOfFileGoByExtensionWithoutRegardToCase) {
  // Extensions compare without regard to case, so LOGO.PNG and a.MP4 pass. a.mp4.png goes by its
  // last extension, and movie, which has no extension, and the bare-dot name .mp4 are flagged too.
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
  putFile(dir.filePath("img/here.png"));
  // A folder named like an image must count as a missing file.
  QDir(dir.path()).mkpath("img/folder.png");
  // here.png passes at both places. gone.png is reported at each place that names it, not once per
  // name.
  const auto doc = document(
      R"({"logo_image": "img/here.png", "slot_list": [{"menu_info_contents": {"name": "m",
      "menu_info_list": [{"name": "a", "image_list": ["img/here.png", "img/gone.png",
      "img/folder.png", "img/gone.png"]}]}}]})");
  std::vector<std::string> found;
  for (const Problem& problem : findProblems(*doc, dir.filePath("contents.txt").toStdString()))
    found.push_back(jsonPath(problem.spot) + ": " + problem.description);
  // Missing-file descriptions end with the absolute path made from the content file's folder and
  // the name.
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

TEST(Problems, BlankTextsAreEmptyAndStayTimesMustFitTheDevice) {
  // Blank means whitespace only, including U+3000, tab, NBSP and newline. A zero-width space
  // counts as text, and text with a space beside it passes. A stay time must be above 0 and at
  // most 2147483647: 2147483648 and the 64-bit maximum are too large, 0 is too small, and the
  // promote_contents value of 1 passes.
  EXPECT_EQ(
      linesOf(R"({"slot_list": [{"accompany_contents": {"name": "　", "place_list": [
          {"name": " ", "poi": "\t", "stay_sec": 2147483647},
          {"name": " a", "poi": "p\u3000", "stay_sec": 2147483648},
          {"name": "b", "poi": "p", "stay_sec": 9223372036854775807},
          {"name": "c", "poi": "p", "stay_sec": 0}]}}],
          "promote_contents": {"stay_sec": 1, "poi_list": ["\u00a0\u3000\n", "\u200b"]}})"),
      (std::vector<std::string>{
          "slot_list[0].accompany_contents.name: 필수 항목이 비어 있습니다",
          "slot_list[0].accompany_contents.place_list[0].name: 필수 항목이 비어 있습니다",
          "slot_list[0].accompany_contents.place_list[0].poi: 필수 항목이 비어 있습니다",
          "slot_list[0].accompany_contents.place_list[1].stay_sec: 대기시간이 너무 큽니다: "
          "2147483648",
          "slot_list[0].accompany_contents.place_list[2].stay_sec: 대기시간이 너무 큽니다: "
          "9223372036854775807",
          "slot_list[0].accompany_contents.place_list[3].stay_sec: 대기시간이 0 이하입니다: 0",
          "promote_contents.poi_list[0]: 필수 항목이 비어 있습니다",
      }));
}

TEST(Problems, NamesWithControlCharactersAreProblemsOfTheirOwnAndEveryNameShowsEscaped) {
  QTemporaryDir dir;
  const std::string content = dir.filePath("contents.txt").toStdString();
  // A file of that name is there: the stick could not hold it all the same.
  putFile(dir.filePath("movie/a\nb.mp4"));
  const auto lines = linesOf(R"({"logo_image": "img/a\u0000b.png", "standby_contents":
      {"movie_list": ["movie/a\nb.mp4", "movie/\u202egnp.mp4", "a\u202e.gif"]}})",
                             content);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "logo_image: 제어 문자가 들어 있습니다: img/a\\u0000b.png",
                "standby_contents.movie_list[0]: 제어 문자가 들어 있습니다: movie/a\\nb.mp4",
                "standby_contents.movie_list[1]: 파일이 없습니다: " + dir.path().toStdString() +
                    "/movie/<U+202E>gnp.mp4",
                "standby_contents.movie_list[2]: 이 항목에는 mp4 파일만 쓸 수 있습니다: "
                "a<U+202E>.gif",
                "standby_contents.movie_list[2]: 파일이 없습니다: " + dir.path().toStdString() +
                    "/a<U+202E>.gif",
            }));
}

TEST(Problems, FilesThatLeadOutsideThroughLinksAreNamedAsTheRedMarkNamesThem) {
  QTemporaryDir dir;
  const QDir root(dir.path());
  putFile(root.filePath("outside/a.png"));
  putFile(root.filePath("outside/secret.png"));
  putFile(root.filePath("content/icon/real.png"));
  // content/img is a link to the outside folder, so img/a.png leads out through a linked folder,
  // while shadow.png is a link to a single file outside.
  QFile::link(root.filePath("outside"), root.filePath("content/img"));
  QFile::link(root.filePath("outside/secret.png"), root.filePath("content/icon/shadow.png"));
  // A relative link target is taken from the link's own folder, so inner.png leads to real.png and
  // stays inside.
  QFile::link("real.png", root.filePath("content/icon/inner.png"));
  const std::string content = root.filePath("content/contents.txt").toStdString();
  const auto lines = linesOf(R"({"logo_image": "img/a.png", "slot_list": [{"menu_info_contents":
      {"name": "m", "menu_info_list": [{"name": "a", "image_list": ["icon/shadow.png",
      "icon/inner.png", "icon/real.png", "img/a.png"]}]}}]})",
                             content);
  // Asks findMedia about each such name, checks that it is marked outside and uses its
  // outsideText, so the expected lines share the finder's wording.
  const auto outside = [&](const char* name) {
    const MediaFile file = findMedia(content, name);
    EXPECT_TRUE(file.outside) << name;
    return file.outsideText().toStdString();
  };
  const std::string list = "slot_list[0].menu_info_contents.menu_info_list[0].image_list";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "logo_image: " + outside("img/a.png"),
                       list + "[0]: " + outside("icon/shadow.png"),
                       list + "[3]: " + outside("img/a.png"),
                   }));
  // Pins that wording: a fixed prefix and the canonical path where the link leads.
  EXPECT_EQ(outside("img/a.png"),
            "링크를 따라 컨텐츠 폴더 밖을 가리킵니다: " +
                QFileInfo(root.filePath("outside/a.png")).canonicalFilePath().toStdString());
}

// caseClashes groups names that are equal ignoring case, once ./ and doubled slashes are cleaned
// away, but that lead to different files. Each group keeps its names in first-seen order.
TEST(Problems, NamesThatDifferOnlyInCaseClashWhenTheyNameDifferentFiles) {
  QTemporaryDir dir;
  const QDir root(dir.path());
  for (const char* file : {"img/a.png", "Img/A.PNG", "img/b.png", "img/c.png", "img/É.png",
                           "img/é.png", "img/x/y.png", "IMG/X/Y.png"})
    putFile(root.filePath(file));
  // C.png is a link to c.png: one file under two spellings.
  QFile::link("c.png", root.filePath("img/C.png"));
  const std::string content = root.filePath("contents.txt").toStdString();
  using Groups = std::vector<std::vector<std::string>>;
  // Unrelated names such as img/b.png stay out of a group, É and é clash as ASCII letters do, and
  // cleaned spellings join the group of the file they name.
  const std::pair<std::vector<std::string>, Groups> cases[] = {
      {{"img/a.png", "Img/A.PNG"}, {{"img/a.png", "Img/A.PNG"}}},
      {{"Img/A.PNG", "img/b.png", "./img/a.png", "img/a.png"},
       {{"Img/A.PNG", "./img/a.png", "img/a.png"}}},
      {{"img/é.png", "img/É.png"}, {{"img/é.png", "img/É.png"}}},
      {{"img/x/y.png", "IMG/X/Y.png", "img//x/./y.png"},
       {{"img/x/y.png", "IMG/X/Y.png", "img//x/./y.png"}}},
      // One file under two spellings, a missing spelling and an unrelated name: no clash.
      {{"img/c.png", "img/C.png"}, {}},
      {{"img/b.png", "img/B.png", "img/b.png"}, {}},
      {{"img/a.png", "img/b.png"}, {}},
  };
  for (const auto& [names, groups] : cases)
    EXPECT_EQ(caseClashes(names, content), groups) << names.front();
  // With no content file there are no files to compare, so nothing clashes.
  EXPECT_EQ(caseClashes({"img/a.png", "Img/A.PNG"}, ""), Groups{});
  // A clash found early stays whole while many more names come.
  std::vector<std::string> many{"img/a.png", "Img/A.PNG"};
  for (int i = 0; i < 1000; ++i) many.push_back("n" + std::to_string(i) + ".png");
  EXPECT_EQ(caseClashes(many, content), (Groups{{"img/a.png", "Img/A.PNG"}}));

  // Each place that names a clashing name, after its other problems, with the names it clashes
  // with; not with its own file under another spelling.
  const auto lines = linesOf(R"({"slot_list": [{"menu_info_contents": {"name": "m",
      "menu_info_list": [{"name": "a", "image_list": ["img/a.png", "img/gone.png", "Img/A.PNG",
      "./img/a.png", "img/c.png", "img/C.png", "img/a.png"]}]}}],
      "standby_contents": {"movie_list": ["img/a.png"]}})",
                             content);
  const std::string list = "slot_list[0].menu_info_contents.menu_info_list[0].image_list";
  const std::string clash = "대소문자만 다른 이름이 다른 파일을 가리킵니다: ";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       list + "[0]: " + clash + "Img/A.PNG",
                       list + "[1]: 파일이 없습니다: " + dir.path().toStdString() + "/img/gone.png",
                       list + "[2]: " + clash + "img/a.png, ./img/a.png",
                       list + "[3]: " + clash + "Img/A.PNG",
                       list + "[6]: " + clash + "Img/A.PNG",
                       "standby_contents.movie_list[0]: 이 항목에는 mp4 파일만 쓸 수 있습니다: "
                       "img/a.png",
                       "standby_contents.movie_list[0]: " + clash + "Img/A.PNG",
                   }));
}

// Media that are there but that the device cannot show, each at every place that names it; a
// good movie and a good image are no problem.
TEST(Problems, MediaThatTheDeviceCannotShow) {
  QTemporaryDir dir;
  const QDir root(dir.path());
  root.mkpath("m");
  // Each fixture copied from the test data is expected to give exactly the one media fault listed
  // below, and good.mp4 and good.png give none.
  for (const char* name : {"good.mp4", "good.png", "truncated.mp4", "text.mp4", "empty.mp4",
                           "image.mp4", "truncated.png", "audio-only.mp4"})
    ASSERT_TRUE(QFile::copy(QString(TEST_DATA_DIR "/media/") + name, root.filePath("m/") + name));
  const std::string content = root.filePath("contents.txt").toStdString();
  // truncated.png is named twice and reported at both places with the same text.
  const auto lines =
      linesOf(R"({"logo_image": "m/truncated.png", "slot_list": [{"menu_info_contents":
      {"name": "m", "menu_info_list": [{"name": "a", "image_list": ["m/good.png",
      "m/truncated.png"]}]}}], "standby_contents": {"movie_list": ["m/good.mp4",
      "m/truncated.mp4", "m/text.mp4", "m/empty.mp4", "m/image.mp4", "m/audio-only.mp4"]}})",
              content);
  // Every description ends with the absolute path of its file in m, so this tail is shared.
  const std::string at = ": " + dir.path().toStdString() + "/m/";
  // A truncated movie's text gives the expected and present sizes in kB to one decimal. Wrong
  // content is named by what it is, text or a PNG image, against the .mp4 extension.
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "logo_image: 이미지 파일이 중간에 잘렸습니다" + at + "truncated.png",
          "slot_list[0].menu_info_contents.menu_info_list[0].image_list[1]: 이미지 파일이 "
          "중간에 잘렸습니다" +
              at + "truncated.png",
          "standby_contents.movie_list[1]: 동영상 파일이 중간에 잘렸습니다 (7.4 kB 중 2.9 "
          "kB만 있습니다)" +
              at + "truncated.mp4",
          "standby_contents.movie_list[2]: 확장자(.mp4)와 달리 내용은 텍스트입니다" + at +
              "text.mp4",
          "standby_contents.movie_list[3]: 빈 파일입니다" + at + "empty.mp4",
          "standby_contents.movie_list[4]: 확장자(.mp4)와 달리 내용은 PNG 이미지입니다" + at +
              "image.mp4",
          "standby_contents.movie_list[5]: 영상 트랙이 없는 동영상입니다" + at + "audio-only.mp4",
      }));
}
