/*
 * Checks findText on contents documents. Each match is reported with the jsonPath of its field and
 * its start and length in UTF-16 code units, in document order. Letters match without regard to
 * case. The local find helper flattens the matches to "PATH@START+LENGTH" strings, so a whole
 * result list compares at once. The sample document holds one record of every slot kind.
 */
#include "tools/find.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contents/contents.h"

using namespace tools;

namespace {

// Each match as "PATH@START+LENGTH".
std::vector<std::string> find(const std::string& json, const QString& query) {
  const auto document = contents::readContents(json);
  std::vector<std::string> found;
  // Answering true asks for every match, so the helper collects them all.
  findText(*document, query, [&](const Match& match) {
    found.push_back(jsonPath(match.spot) + "@" + std::to_string(match.start) + "+" +
                    std::to_string(match.length));
    return true;
  });
  return found;
}

const char* kEveryKind = R"({
  "logo_image": "img/Logo.PNG",
  "slot_list": [
    {"accompany_contents": {"name": "동행", "place_list": [{"name": "정문 안내", "poi": "p1",
      "page": {"title": "t", "desc": "지도 안내입니다", "image": "", "tts": ""}}]}},
    {"docent_contents": {"name": "전시", "docent_list": [{"name": "본관", "point_list": [
      {"name": "a", "tts": "안내 안내"}]}]}},
    {"external_app_contents": {"name": "앱", "external_app_list": [
      {"name": "😀 안내앱", "package_name": "com.example.Guide"}]}},
    {"icon_info_contents": {"name": "아이콘", "icon_info_list": [
      {"name": "x", "contents_image": "안내.png"}]}},
    {"menu_info_contents": {"name": "메뉴", "menu_info_list": [
      {"name": "m", "tts": "", "image_list": ["b.png", "img/안내.png"]}]}}
  ],
  "promote_contents": {"poi_list": ["안내"]}
})";

}  // namespace

TEST(Find, AKoreanWordInEveryKindWhereAFieldCountsIt) {
  // Offsets count QString units: in "😀 안내앱" the emoji takes 2 and the space 1, so "안내" starts at
  // 3. "안내 안내" gives two matches in one field, at 0 and 3.
  EXPECT_EQ(find(kEveryKind, "안내"),
            (std::vector<std::string>{
                "slot_list[0].accompany_contents.place_list[0].name@3+2",
                "slot_list[0].accompany_contents.place_list[0].page.desc@3+2",
                "slot_list[1].docent_contents.docent_list[0].point_list[0].tts@0+2",
                "slot_list[1].docent_contents.docent_list[0].point_list[0].tts@3+2",
                "slot_list[2].external_app_contents.external_app_list[0].name@3+2",
                "slot_list[3].icon_info_contents.icon_info_list[0].contents_image@0+2",
                "slot_list[4].menu_info_contents.menu_info_list[0].image_list[1]@4+2",
                "promote_contents.poi_list[0]@0+2",
            }));
}

TEST(Find, LettersMatchWithoutRegardToCase) {
  // "Guide" in "com.example.Guide" starts at 12 (4 for "com.", 7 for "example", 1 for the dot). An
  // empty query matches nothing rather than everywhere.
  const std::pair<QString, std::vector<std::string>> cases[] = {
      {"guide", {"slot_list[2].external_app_contents.external_app_list[0].package_name@12+5"}},
      {"GUIDE", {"slot_list[2].external_app_contents.external_app_list[0].package_name@12+5"}},
      {"logo.png", {"logo_image@4+8"}},
      {"앱",
       {"slot_list[2].external_app_contents.name@0+1",
        "slot_list[2].external_app_contents.external_app_list[0].name@5+1"}},
      {"", {}},
      {"없는 말", {}},
  };
  for (const auto& [query, expected] : cases)
    EXPECT_EQ(find(kEveryKind, query), expected) << query.toStdString();
}

// Letters with a case beyond ASCII are compared as the toolkit folds them.
TEST(Find, AccentedLettersFoldToo) {
  const std::string json = R"({"slot_list": [{"menu_info_contents": {"name": "😀 Café",
      "menu_info_list": [{"name": "CAFÉ crème"}]}}]})";
  // In "😀 Café" the é sits at 2+1+3 = 6. In "CAFÉ crème" only the É at 3 matches, because è is a
  // different letter.
  EXPECT_EQ(find(json, "é"), (std::vector<std::string>{
                                 "slot_list[0].menu_info_contents.name@6+1",
                                 "slot_list[0].menu_info_contents.menu_info_list[0].name@3+1"}));
  EXPECT_EQ(find(json, "CAFÉ"), (std::vector<std::string>{
                                    "slot_list[0].menu_info_contents.name@3+4",
                                    "slot_list[0].menu_info_contents.menu_info_list[0].name@0+4"}));
}

TEST(Find, AFalseAnswerStops) {
  const auto document = contents::readContents(kEveryKind);
  int calls = 0;
  // The callback answers false on its second call, so findText stops there and returns false.
  EXPECT_FALSE(findText(*document, "안내", [&](const Match&) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
}
