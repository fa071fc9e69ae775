// The direct reader against the tree reader: where it takes a text it must give the very document
// that the tree gives, and it must never take a text that the tree refuses (then readContents
// asks the tree, which names the fault).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "contents/contents.h"
#include "documents.h"
#include "support/conformance_corpus.h"

using namespace contents;

namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The tree's document as compact text, or "" when the tree refuses the text.
std::string treeReading(std::string_view text) {
  try {
    return compactContents(*readContentsThroughTree(text));
  } catch (const ReadError&) {
    return "";
  }
}

// Where the direct reader takes `text`, it agrees with the tree. True when it took it.
bool agreesWithTree(std::string_view text, const std::string& what) {
  const ContentsPtr direct = readContentsDirectly(text);
  if (direct == nullptr) return false;
  const std::string tree = treeReading(text);
  EXPECT_NE(tree, "") << what << ": taken directly, refused by the tree";
  EXPECT_EQ(compactContents(*direct), tree) << what;
  return true;
}

}  // namespace

TEST(DirectReader, TakesWhatTheTreeTakesWithTheSameResult) {
  const std::vector<std::string> texts = {
      "{}",
      " \t\r\n{ } \n",
      "\xEF\xBB\xBF{}",
      R"({"logo_image": null, "slot_list": null, "standby_contents": null, "promote_contents": null})",
      // A key given twice keeps its last value, also null.
      R"({"logo_image": "a", "logo_image": "b"})",
      R"({"logo_image": "a", "logo_image": null})",
      R"({"slot_list": [{"menu_info_contents": {}}], "slot_list": []})",
      R"({"promote_contents": {"stay_sec": 5, "stay_sec": null}})",
      R"({"promote_contents": {"stay_sec": 5}, "promote_contents": null})",
      R"({"slot_list": [{"accompany_contents": {"place_list": [
          {"stay_sec": 4, "page": {"title": "t"}, "page": null, "stay_sec": null}]}}]})",
      // Unknown keys hold any JSON, which is checked and dropped.
      R"({"extra": {"a": [1, -2.5e+3, 0.0, true, false, null, "x\n\u00e9", {}, []]},
          "slot_list": [{"icon_info_contents": {"x": [[[]]], "icon_info_list": [{"y": {}}]}, "z": 1}]})",
      // Escapes in keys and texts, surrogate pairs, a NUL by escape.
      R"({"logo_\u0069mage": "\"\\\/\b\f\n\r\t\u0041\u00E9\uD55C\ud83d\ude00\u0000"})",
      "{\"logo_image\": \"한국어 \xF0\x9F\x98\x80 \xEF\xBF\xBF\"}",
      // The package name falls back to the older key in either order.
      R"({"slot_list": [{"external_app_contents": {"external_app_list": [
          {"packageName": "old"}, {"packageName": "old", "package_name": "new"},
          {"package_name": "new", "packageName": "old"}, {"package_name": null, "packageName": "x"},
          {"package_name": "a", "package_name": null}, {"packageName": "a", "packageName": null}]}}]})",
      // Only the first member of a slot element names its kind.
      R"({"slot_list": [{"docent_contents": {"docent_list": [{"point_list": [{}]}]}, "extra": 1}]})",
      // Integers at the ends of 64 bits, and "version" where it is an integer.
      R"({"version": -1, "promote_contents": {"stay_sec": -9223372036854775808}})",
      R"({"version": 9223372036854775807, "promote_contents": {"stay_sec": 9223372036854775807}})",
      R"({"promote_contents": {"stay_sec": -0, "poi_list": ["a", "b"], "movie_list": []}})",
  };
  for (const std::string& text : texts) {
    EXPECT_TRUE(agreesWithTree(text, text)) << "left to the tree: " << text;
  }
  // Numbers that the tree keeps as floating-point ones: taken or left, the result is the tree's.
  for (const std::string text : {R"({"extra": 123456789012345678901234567890})",
                                 R"({"extra": 1e-400})", R"({"extra": -0.0e-0})"}) {
    agreesWithTree(text, text);
    EXPECT_EQ(compactContents(*readContents(text)), treeReading(text)) << text;
  }
}

TEST(DirectReader, LeavesTextsThatNeedTheTreesRulesToIt) {
  // Each of these the tree reads; the direct reader gives up and readContents asks the tree.
  const std::vector<std::string> texts = {
      // A wrong value that a later one of the same key replaces.
      R"({"logo_image": 5, "logo_image": "a"})",
      R"({"slot_list": [{"menu_info_contents": {"name": 5, "name": "m"}}]})",
      // A slot element naming its kind twice: the first place with the last value.
      R"({"slot_list": [{"menu_info_contents": {"name": "a"}, "menu_info_contents": {"name": "b"}}]})",
      // The older package name is not looked at when the newer one is there.
      R"({"slot_list": [{"external_app_contents": {"external_app_list": [{"package_name": "a", "packageName": 1}]}}]})",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(readContentsDirectly(text), nullptr) << text;
    EXPECT_NE(treeReading(text), "") << text;
    EXPECT_EQ(compactContents(*readContents(text)), treeReading(text)) << text;
  }
}

TEST(DirectReader, RefusesWhatTheTreeRefuses) {
  const std::vector<std::string> texts = {
      "",
      "[]",
      "{",
      "{} {}",
      "{},",
      R"({"logo_image": "a",})",
      R"({"logo_image" "a"})",
      R"({"logo_image": 'a'})",
      "{\"logo_image\": \"a\tb\"}",
      std::string("{\"logo_image\": \"a\0b\"}", 21),
      std::string("{}\0", 3),
      std::string("\0{}", 3),
      std::string("\xEF\xBB\xBF\0{}", 6),
      "\xEF\xBB\xBF\xEF\xBB\xBF{}",
      "\xEF\xBB{}",
      "{}\xEF\xBB\xBF",
      "\f{}",
      "{}\x0B",
      "{\"logo_image\": \"\xC0\x80\"}",
      "{\"logo_image\": \"\xF4\x90\x80\x80\"}",
      "{\"logo_\xFF\": \"a\"}",
      "{\"logo_image\": \"\xFF\"}",
      "{\"logo_image\": \"\xED\xA0\x80\"}",
      R"({"logo_image": "\ud800"})",
      R"({"logo_image": "\udc00\ud800"})",
      R"({"logo_image": "\ud800\u0041"})",
      R"({"logo_image": "\udc00"})",
      R"({"logo_image": "\ud800\udbff"})",
      R"({"\udfff": 1})",
      R"({"logo_image": "\x41"})",
      R"({"logo_image": "\u12"})",
      R"({"extra": 01})",
      R"({"extra": 1.})",
      R"({"extra": .5})",
      R"({"extra": -})",
      R"({"extra": 1e})",
      R"({"extra": +1})",
      R"({"extra": 1e400})",
      R"({"extra": -1.7976931348623159e308})",
      R"({"extra": 0.1e310})",
      "{\"extra\": " + std::string(400, '9') + "}",
      R"({"extra": tru})",
      R"({"extra": nul})",
      R"({"extra": [1,]})",
      R"({"extra": [1 2]})",
      R"({"extra": {"a" 1}})",
      R"({"extra": {,}})",
      R"({"version": 1.5})",
      R"({"version": "1"})",
      R"({"promote_contents": {"stay_sec": 1.0}})",
      R"({"promote_contents": {"stay_sec": 1e2}})",
      R"({"promote_contents": {"stay_sec": 9223372036854775808}})",
      R"({"slot_list": [{}]})",
      R"({"slot_list": [{"movie_contents": {}}]})",
      R"({"slot_list": [{"name": "x", "menu_info_contents": {}}]})",
      R"({"slot_list": [{"menu_info_contents": {"menu_info_list": [{"image_list": [1]}]}}]})",
      R"({"slot_list": [{"accompany_contents": {"place_list": [{"page": []}]}}]})",
      std::string(513, '[') + std::string(513, ']'),
      "{\"extra\": " + std::string(512, '[') + std::string(512, ']') + "}",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(readContentsDirectly(text), nullptr) << text.substr(0, 80);
    EXPECT_EQ(treeReading(text), "") << text.substr(0, 80);
  }
  // 512 levels are still read, as by the tree.
  EXPECT_TRUE(agreesWithTree("{\"extra\": " + std::string(511, '[') + std::string(511, ']') + "}",
                             "511 lists in the top object"));
}

TEST(DirectReader, TakesEveryGeneratedDocumentAndFixture) {
  for (const std::size_t bytes : {std::size_t{0}, std::size_t{50'000}, std::size_t{400'000}}) {
    const std::string text = generateDocument(bytes);
    EXPECT_TRUE(agreesWithTree(text, "generated " + std::to_string(bytes)));
    EXPECT_TRUE(agreesWithTree(compactContents(*readContents(text)), "compact"));
  }
  EXPECT_TRUE(agreesWithTree(readFile(std::string(TEST_DATA_DIR) + "/full.txt"), "full.txt"));
}

TEST(DirectReader, RefusesEveryTruncatedPrefix) {
  const std::string file = readFile(std::string(TEST_DATA_DIR) + "/full.txt");
  ASSERT_FALSE(file.empty());
  for (std::size_t n = 0; n < file.size(); ++n) {
    EXPECT_EQ(readContentsDirectly(std::string_view(file).substr(0, n)), nullptr) << n;
  }
}

// The corpus's n_ files are all invalid JSON; y_ and i_ files the direct reader may take or leave,
// but what it takes must agree with the tree.
TEST(DirectReader, AgreesWithTheTreeOnTheConformanceCorpus) {
  SKIP_WITHOUT_CONFORMANCE_CORPUS();
  const std::filesystem::path& dir = kConformanceCorpus;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const std::string text = readFile(entry.path());
    const bool taken = agreesWithTree(text, name);
    if (name[0] == 'n') {
      EXPECT_FALSE(taken) << name;
    }
    // Wrapped in a member that the reader does not know, every value is checked and dropped.
    const std::string wrapped = "{\"extra\": " + text + "}";
    const bool wrappedTaken = agreesWithTree(wrapped, "wrapped " + name);
    if (name[0] == 'n' && treeReading(wrapped).empty()) {
      EXPECT_FALSE(wrappedTaken) << name;
    }
  }
}
