/*
 * Checks the walk over a contents document against the JSON text it was read from. Every text and
 * integer leaf of the parsed text must be visited exactly once, under the same jsonPath, and
 * textAt must give back the same text. The other tests check three things: a callback that answers
 * false ends the walk, trail builds a readable path from the slot kind down to the field, and
 * records with empty names are shown by their position.
 */
#include "tools/document_values.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "contents/contents.h"
#include "support/test_data.h"

using namespace tools;
using contents::Json;

namespace {

// Every text and integer leaf of a JSON tree by its path in jsonPath's form.
void leaves(const Json& value, const std::string& path, std::map<std::string, Json>& out) {
  // At the root the path is empty, so top-level keys get no leading dot; array members get "[i]"
  // appended, as in "slot_list[0].accompany_contents.name".
  if (value.is_object()) {
    for (const auto& [key, member] : value.items())
      leaves(member, path.empty() ? key : path + "." + key, out);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      leaves(value[i], path + "[" + std::to_string(i) + "]", out);
  } else if (value.is_string() || value.is_number_integer()) {
    // Booleans, floats and nulls are skipped, so only the kinds of leaf the walk reports are
    // expected.
    out[path] = value;
  }
}

}  // namespace

// The walk reaches every value of the file, each under the path where the file holds it.
TEST(DocumentValues, EveryValueOnceUnderItsPlaceInTheFile) {
  const std::string text = readTestData("full.txt");
  const auto doc = contents::readContents(text);
  std::map<std::string, Json> expected;
  leaves(Json::parse(text), "", expected);
  // Slots hold their record under the kind's key: "slot_list[0].accompany_contents.name".
  std::map<std::string, Json> walked;
  forEachValue(*doc, [&](const Value& value) {
    const std::string path = jsonPath(value.spot);
    // A second visit to the same path would mean the walk reached a value twice.
    EXPECT_EQ(walked.count(path), 0u) << path;
    // A Value with text is compared as a JSON string, one without as its integer, so the result
    // can be compared with the leaves map.
    walked[path] = value.text ? Json(*value.text) : Json(value.number);
    EXPECT_EQ(textAt(*doc, value.spot), value.text) << path;
    return true;
  });
  EXPECT_EQ(walked, expected);
}

TEST(DocumentValues, AFalseAnswerStopsTheWalk) {
  const auto doc = contents::readContents(readTestData("full.txt"));
  int visits = 0;
  // The callback answers true on visits 1 and 2 and false on visit 3, so the walk must stop right
  // there and return false.
  EXPECT_FALSE(forEachValue(*doc, [&](const Value&) { return ++visits < 3; }));
  EXPECT_EQ(visits, 3);
  EXPECT_TRUE(forEachValue(*doc, [](const Value&) { return true; }));
}

TEST(DocumentValues, TrailsReadFromTheKindOfSlotDownToTheField) {
  const auto doc = contents::readContents(readTestData("full.txt"));
  std::map<std::string, std::string> trails;
  forEachValue(*doc, [&](const Value& value) {
    trails[jsonPath(value.spot)] = trail(*doc, value.spot);
    EXPECT_TRUE(exists(*doc, value.spot)) << jsonPath(value.spot);
    return true;
  });
  const std::pair<const char*, const char*> cases[] = {
      {"logo_image", "홈 › 로고"},
      {"slot_list[0].accompany_contents.icon", "동행안내 › 1층 안내 › 아이콘"},
      {"slot_list[0].accompany_contents.place_list[0].page.desc",
       "동행안내 › 1층 안내 › 안내데스크 › 목적지 페이지 › 상세"},
      {"slot_list[1].docent_contents.docent_list[0].point_list[1].tts",
       "전시안내 › 전시 › 본관 › 출구 › TTS"},
      {"standby_contents.movie_list[0]", "대기 컨텐츠 › 영상 1"},
      {"promote_contents.stay_sec", "홍보 컨텐츠 › 대기 시간"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(trails[path], expected) << path;
}

TEST(DocumentValues, RecordsWithoutANameAreCounted) {
  const auto doc = contents::readContents(
      R"({"slot_list": [{"docent_contents": {"name": "", "docent_list": [{"name": "",
      "point_list": [{}, {"name": ""}]}]}}]})");
  const Spot spot{{Screen::Point, 0, 0, 1}};
  EXPECT_EQ(trail(*doc, spot), "전시안내 › 컨텐츠 1 › 전시안내 1 › 지점 2");
  EXPECT_EQ(jsonPath(spot), "slot_list[0].docent_contents.docent_list[0].point_list[1]");
  EXPECT_TRUE(exists(*doc, spot));
  // Each spot asks for something the document lacks: a third point, a second slot, or a place or
  // destination in a slot that holds docent contents.
  for (const Spot& gone : {Spot{{Screen::Point, 0, 0, 2}}, Spot{{Screen::Docent, 1, 0}},
                           Spot{{Screen::Place, 0, 0}}, Spot{{Screen::Dest, 0, 0}}}) {
    EXPECT_FALSE(exists(*doc, gone)) << jsonPath(gone);
  }
}
