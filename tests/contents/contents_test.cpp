/*
 * Tests the content file reader and writers. readContents turns JSON text into a document,
 * writeContents gives the two-space indented form with no final newline, and compactContents gives
 * the form without whitespace. The tests pin the default document, byte-identical round trips of
 * the full.txt fixture, escaping, byte order marks, and how unknown keys, nulls and missing parts
 * fall back to defaults. They also pin each slot kind's key and display name, item defaults, and
 * the exact ReadError text for each kind of bad input. readError turns a failed read into its
 * message, so bad inputs can be listed as text paired with an expected substring.
 */
#include "contents/contents.h"

#include <gtest/gtest.h>

#include "contents/accompany_contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"
#include "support/test_data.h"

using namespace contents;

namespace {

// The error text that reading `text` gives, or "" when it reads.
std::string readError(std::string_view text) {
  // Only a ReadError is caught; any other exception leaves the test as a failure, so a case that
  // throws something else can never pass as a match.
  try {
    readContents(text);
    return "";
  } catch (const ReadError& e) {
    return e.what();
  }
}

// The writer's form of the default document: keys in a fixed order, two-space indent, empty lists
// as [], stay_sec 3, and nothing after the final brace.
const char* const kEmptyDocument =
    "{\n"
    "  \"logo_image\": \"\",\n"
    "  \"slot_list\": [],\n"
    "  \"standby_contents\": {\n"
    "    \"movie_list\": []\n"
    "  },\n"
    "  \"promote_contents\": {\n"
    "    \"stay_sec\": 3,\n"
    "    \"poi_list\": [],\n"
    "    \"movie_list\": []\n"
    "  }\n"
    "}";

}  // namespace

TEST(ContentsFile, EmptyDocumentIsTwelveLines) {
  EXPECT_EQ(writeContents(*defaultContents()), kEmptyDocument);
  // Reading {} fills every missing part with its default, so it writes the same twelve lines as
  // defaultContents().
  EXPECT_EQ(writeContents(*readContents("{}")), kEmptyDocument);
  EXPECT_EQ(compactContents(*defaultContents()),
            R"({"logo_image":"","slot_list":[],"standby_contents":{"movie_list":[]},)"
            R"("promote_contents":{"stay_sec":3,"poi_list":[],"movie_list":[]}})");
}

TEST(ContentsFile, WrittenFileReadsAndWritesByteIdentical) {
  const std::string file = readTestData("full.txt");
  ASSERT_FALSE(file.empty());
  const auto contents = readContents(file);
  EXPECT_EQ(writeContents(*contents), file);
  // A second round trip shows that the written text is itself in saved form, not only that
  // full.txt happens to be.
  EXPECT_EQ(writeContents(*readContents(writeContents(*contents))), file);
  // The compact form is the same object without whitespace.
  EXPECT_EQ(compactContents(*contents), parseJson(file).dump());
}

TEST(ContentsFile, KoreanIsUnescapedAndOnlyQuoteBackslashAndControlsAreEscaped) {
  // copyWith takes the fields to change by designated name; this logo mixes Hangul, a quote, a
  // backslash, a newline, the control byte 0x01, a slash and é.
  const auto contents = defaultContents()->copyWith({.logoImage = "로고 \"a\"\\b\n\x01/é"});
  const std::string text = writeContents(*contents);
  EXPECT_NE(text.find(R"("logo_image": "로고 \"a\"\\b\n\u0001/é")"), std::string::npos) << text;
  EXPECT_NE(text.back(), '\n');
}

TEST(ContentsFile, ByteOrderMarkIsSkipped) {
  // A UTF-8 byte order mark before the object is skipped, so the text reads as if it began at the
  // brace.
  EXPECT_EQ(writeContents(*readContents("\xEF\xBB\xBF{\"logo_image\":\"a\"}")),
            writeContents(*defaultContents()->copyWith({.logoImage = "a"})));
}

TEST(ContentsFile, OtherKeyOrderAndExtraKeysAreReadAndDropped) {
  // Keys in any order are read, and unknown ones are dropped: version, extra, x, and a slot
  // element's second member. A null logo_image becomes empty text.
  const auto contents = readContents(
      R"({"version": 7, "promote_contents": {"movie_list": ["m.mp4"], "stay_sec": 5, "x": 1},
          "extra": [1, 2], "slot_list": [{"menu_info_contents": {}, "second": {}}],
          "logo_image": null})");
  // The menu slot is written with its three keys at their defaults, promotion keeps stay_sec 5 and
  // its movie, and every object comes out in the writer's fixed key order.
  EXPECT_EQ(compactContents(*contents),
            R"({"logo_image":"","slot_list":[{"menu_info_contents":{"name":"","icon":"",)"
            R"("menu_info_list":[]}}],"standby_contents":{"movie_list":[]},)"
            R"("promote_contents":{"stay_sec":5,"poi_list":[],"movie_list":["m.mp4"]}})");
}

TEST(ContentsFile, MissingOrNullPartsTakeDefaults) {
  for (const char* text : {R"({})", R"({"slot_list": null, "standby_contents": null,
                                      "promote_contents": null, "logo_image": null})"}) {
    // An empty object and explicit nulls for all four parts must both give a document that
    // sameJson reports equal to the default one.
    EXPECT_TRUE(readContents(text)->sameJson(*defaultContents())) << text;
  }
  // A promotion object without a stay time gets the default one.
  EXPECT_EQ(readContents(R"({"promote_contents": {"stay_sec": null}})")->promoteContents->staySec,
            3);
  // stay_sec falls back to 3 whether it is null or absent.
  EXPECT_EQ(readContents(R"({"promote_contents": {}})")->promoteContents->staySec, 3);
}

TEST(ContentsFile, EveryKindReadsFromAnEmptyObjectAndWritesItsThreeKeys) {
  const auto contents = readContents(
      R"({"slot_list": [{"accompany_contents": {}}, {"docent_contents": {}},
          {"external_app_contents": {}}, {"icon_info_contents": {}}, {"menu_info_contents": {}}]})");
  const Json slotList = contents->toJson()["slot_list"];
  // Each kind read from {} writes name and icon as empty text and its own list key as an empty
  // list, in that order.
  EXPECT_EQ(slotList.dump(),
            R"([{"accompany_contents":{"name":"","icon":"","place_list":[]}},)"
            R"({"docent_contents":{"name":"","icon":"","docent_list":[]}},)"
            R"({"external_app_contents":{"name":"","icon":"","external_app_list":[]}},)"
            R"({"icon_info_contents":{"name":"","icon":"","icon_info_list":[]}},)"
            R"({"menu_info_contents":{"name":"","icon":"","menu_info_list":[]}}])");
  // Each kind's key in the file paired with its display name, in the slot order of the text above.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"accompany_contents", "동행안내"},
      {"docent_contents", "전시안내"},
      {"external_app_contents", "외부앱"},
      {"icon_info_contents", "아이콘정보"},
      {"menu_info_contents", "메뉴정보"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(contents->slotContentsList[i]->getTypeName(), expected[i].first);
    EXPECT_EQ(contents->slotContentsList[i]->getTypeDisplayName(), expected[i].second);
  }
}

TEST(ContentsFile, ItemDefaults) {
  const auto contents = readContents(
      R"({"slot_list": [{"accompany_contents": {"place_list": [{}, {"page": null}, {"page": {}}]}},
          {"docent_contents": {"docent_list": [{"point_list": [{}]}]}},
          {"external_app_contents": {"external_app_list": [{"packageName": "old"},
              {"packageName": "old", "package_name": "new"}, {"package_name": null, "packageName": "x"}]}}]})");
  // The casts rely on the slot order in the text above: accompany, then docent, then external app.
  const auto& accompany = static_cast<const AccompanyContents&>(*contents->slotContentsList[0]);
  // A place defaults to stay_sec 10 and no page. A page of null is the same as no page, while page
  // {} makes a page whose four fields are empty.
  EXPECT_EQ(accompany.placeList[0]->staySec, 10);
  EXPECT_EQ(accompany.placeList[0]->dest, nullptr);
  EXPECT_EQ(accompany.placeList[1]->dest, nullptr);
  ASSERT_NE(accompany.placeList[2]->dest, nullptr);
  EXPECT_EQ(
      accompany.placeList[0]->toJson().dump(),
      R"({"name":"","poi":"","tts_name":"","dest_image":"","dest_tts":"","stay_sec":10,"page":null})");
  EXPECT_EQ(accompany.placeList[2]->toJson()["page"].dump(),
            R"({"title":"","desc":"","image":"","tts":""})");
  const auto& docent = static_cast<const DocentContents&>(*contents->slotContentsList[1]);
  // A docent point's stay_sec defaults to 3, unlike a place's 10.
  EXPECT_EQ(docent.docentList[0]->pointList[0]->staySec, 3);
  const auto& apps = static_cast<const ExternalAppContents&>(*contents->slotContentsList[2]);
  // package_name wins over the older packageName; when package_name is null the reader falls back
  // to packageName, which gives x here.
  EXPECT_EQ(apps.externalAppList[0]->packageName, "old");
  EXPECT_EQ(apps.externalAppList[1]->packageName, "new");
  EXPECT_EQ(apps.externalAppList[2]->packageName, "x");
  // Only package_name is written, so the older key is not carried into saved files.
  EXPECT_EQ(apps.externalAppList[0]->toJson().dump(),
            R"({"name":"","image":"","package_name":"old"})");
}

TEST(ContentsFile, FailuresNameWhereAndWhat) {
  // Each pair is an input and a substring its error must contain. JSON faults name a line and
  // column. Value faults name a path such as
  // slot_list[0].accompany_contents.place_list[2].stay_sec, with what was expected and what was
  // found. A first member that is not a known kind gives "Exception: unknown type".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "Invalid JSON at line 1, column 1: syntax error"},
      {"{\n  \"logo_image\": tru\n}", "Invalid JSON at line 2, column 20: syntax error"},
      {"[]", "document: expected an object, found a list"},
      {R"({"logo_image": 5})", "logo_image: expected text, found an integer"},
      {R"({"slot_list": {}})", "slot_list: expected a list, found an object"},
      {R"({"slot_list": [1]})", "slot_list[0]: expected an object, found an integer"},
      {R"({"slot_list": [{}]})", "slot_list[0]: a slot contents needs a kind"},
      {R"({"slot_list": [{"movie_contents": {}}]})", "Exception: unknown type"},
      {R"({"slot_list": [{"name": "x", "menu_info_contents": {}}]})", "Exception: unknown type"},
      {R"({"slot_list": [{"docent_contents": []}]})",
       "slot_list[0].docent_contents: expected an object, found a list"},
      {R"({"standby_contents": []})", "standby_contents: expected an object, found a list"},
      {R"({"promote_contents": "x"})", "promote_contents: expected an object, found text"},
      {R"({"promote_contents": {"stay_sec": 1.0}})",
       "promote_contents.stay_sec: expected an integer, found a number with a fraction"},
      {R"({"standby_contents": {"movie_list": ["a", 3]}})",
       "standby_contents.movie_list[1]: expected text, found an integer"},
      {R"({"version": "7"})", "version: expected an integer, found text"},
      {R"({"version": 7.5})", "version: expected an integer, found a number"},
      {R"({"version": 9223372036854775808})",
       "version: expected an integer, found an integer beyond 64 bits"},
      {R"({"slot_list": [{"accompany_contents": {"place_list": [{}, {}, {"stay_sec": "12"}]}}]})",
       "slot_list[0].accompany_contents.place_list[2].stay_sec: expected an integer, found text"},
      {R"({"slot_list": [{"accompany_contents": {"place_list": [{"stay_sec": 12.5}]}}]})",
       "place_list[0].stay_sec: expected an integer"},
      {R"({"slot_list": [{"accompany_contents": {"place_list": [{"page": 1}]}}]})",
       "place_list[0].page: expected an object, found an integer"},
      {R"({"slot_list": [{"accompany_contents": {"place_list": ["p"]}}]})",
       "accompany_contents.place_list[0]: expected an object, found text"},
      {R"({"slot_list": [{"menu_info_contents": {"menu_info_list": [{"image_list": [null]}]}}]})",
       "menu_info_list[0].image_list[0]: expected text, found null"},
      {R"({"slot_list": [{"icon_info_contents": {"icon_info_list": [{"name": 5}]}}]})",
       "icon_info_list[0].name: expected text, found an integer"},
      {R"({"slot_list": [{"external_app_contents": {"external_app_list": [{"packageName": 1}]}}]})",
       "external_app_list[0].packageName: expected text"},
      {R"({"slot_list": [{"docent_contents": {"docent_list": [{"point_list": [{"stay_sec": true}]}]}}]})",
       "docent_list[0].point_list[0].stay_sec: expected an integer, found a boolean"},
      {"{\"logo_image\": \"\xff\"}", "Invalid JSON"},
      {std::string(100000, '['), "nested more than"},
      // The parser would stop at a NUL and pass over a second byte order mark.
      {std::string("{}\0{\"logo_image\": \"x\"}", 22),
       "Invalid JSON at line 1, column 3: NUL byte"},
      {std::string("{\"logo_image\": \"x\"}\n\0", 21), "at line 2, column 1: NUL byte"},
      {std::string("{\"logo_image\": \"a\0b\"}", 21), "NUL byte"},
      {"\xEF\xBB\xBF\xEF\xBB\xBF{}", "Invalid JSON at line 1, column 1: a second byte order mark"},
      {"{} x", "Invalid JSON at line 1, column 4"},
      // Too large for any number, under a key that the reader does not know: the place still.
      {"{\n  \"later\": [1, -1e400]\n}",
       "Invalid JSON at line 2, column 16: number overflow parsing '-1e400'"},
  };
  for (const auto& [text, expected] : cases) {
    // No message may carry the JSON library's own "[json.exception" text, so every parser failure
    // must reach the user reworded.
    EXPECT_EQ(readError(text).find("[json.exception"), std::string::npos) << readError(text);
    // The check uses find, not equality, so a case may pin only a prefix or a middle part, such as
    // "Invalid JSON" for the bad 0xFF byte.
    EXPECT_NE(readError(text).find(expected), std::string::npos)
        << "input: " << text.substr(0, 80) << "\nerror: " << readError(text);
  }
  // Version is checked even where the slot list is empty, and accepted as an integer.
  EXPECT_EQ(readError(R"({"version": 7, "slot_list": []})"), "");
  // A negative version is still an integer and is accepted.
  EXPECT_EQ(readError(R"({"version": -7})"), "");
}

TEST(ContentsFile, LargeIntegersReadWhenTheyFit) {
  // stay_sec holds a signed 64-bit integer, so the lowest one reads exactly as INT64_MIN.
  EXPECT_EQ(readContents(R"({"promote_contents": {"stay_sec": -9223372036854775808}})")
                ->promoteContents->staySec,
            INT64_MIN);
  // 1e2 equals 100, yet it is refused because it is written with an exponent; 99999999999999999999
  // is about 1e20, beyond 64 bits, and is refused as well.
  EXPECT_NE(readError(R"({"promote_contents": {"stay_sec": 1e2}})"), "");
  EXPECT_NE(readError(R"({"promote_contents": {"stay_sec": 99999999999999999999}})"), "");
}

TEST(ContentsFile, EveryTruncatedPrefixFailsCleanly) {
  const std::string file = readTestData("full.txt");
  // Every seventh prefix from the empty string up, stopping short of the whole file, must fail to
  // read, so a cut-off document never reads as a shorter valid one.
  for (std::size_t n = 0; n < file.size(); n += 7) {
    EXPECT_NE(readError(file.substr(0, n)), "") << n;
  }
}
