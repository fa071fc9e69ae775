// The direct writer against the JSON tree's encoder (dump(2) and dump()), which it replaces: both
// text forms must stay byte-identical, so that files, the dirty check and the history do not
// change.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "contents/accompany_contents.h"
#include "contents/contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"
#include "documents.h"
#include "support/test_data.h"

using namespace contents;

namespace {

// Both forms from the records and from the tree, side by side.
void expectSameAsTree(const Contents& contents, const std::string& what) {
  const Json tree = contents.toJson();
  EXPECT_EQ(writeContents(contents), indentedText(tree)) << what;
  EXPECT_EQ(compactContents(contents), compactText(tree)) << what;
}

// Texts that the encoder has to escape or replace, and ordinary ones.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "동행안내 컨텐츠",
    "quote \" backslash \\ slash /",
    "\b\f\n\r\t",
    std::string("\x00\x01\x07\x0b\x0e\x1f", 6),
    "\x7f delete stays",
    "é ü 中文 😀 \xEF\xBF\xBF \xF4\x8F\xBF\xBF",
    std::string(40, 'a') + "\n" + std::string(40, 'b'),  // an escape after the eight-byte steps
    "ends with a quote\"",
    // Not UTF-8: only text set by other means than reading can hold it.
    "\xFF",
    "a\xE2\x41z",          // a sequence broken by an ASCII byte
    "\xED\xA0\x80",        // a surrogate
    "\xC0\xAF",            // an overlong slash
    "\xF4\x90\x80\x80",    // above U+10FFFF
    "안녕\xEA\xB0",        // cut off at the end
    "\xEA\xB0\"\x01\xEA",  // broken sequences around escapes
    "\x80\x80\x80 continuation bytes alone",
};

// Records are built in the order of their members; the first {} is their operations' base.
ContentsPtr documentWithText(const std::string& text) {
  auto dest = std::make_shared<const Dest>(Dest{{}, text, text, text, text});
  auto place = std::make_shared<const Place>(Place{{}, text, text, text, text, text, -7, dest});
  auto point = std::make_shared<const Point>(Point{{}, text, text, text, text, text, INT64_MIN});
  std::vector<SlotContentsPtr> slots = {
      std::make_shared<const AccompanyContents>(text, text, std::vector<PlacePtr>{place, place}),
      std::make_shared<const DocentContents>(
          text, text,
          std::vector<DocentPtr>{std::make_shared<const Docent>(Docent{{}, text, {point}}),
                                 std::make_shared<const Docent>(Docent{{}, text, {}})}),
      std::make_shared<const ExternalAppContents>(
          text, text,
          std::vector<ExternalAppPtr>{
              std::make_shared<const ExternalApp>(ExternalApp{{}, text, text, text})}),
      std::make_shared<const IconInfoContents>(
          text, text,
          std::vector<IconInfoPtr>{
              std::make_shared<const IconInfo>(IconInfo{{}, text, text, text})}),
      std::make_shared<const MenuInfoContents>(
          text, text,
          std::vector<MenuInfoPtr>{
              std::make_shared<const MenuInfo>(MenuInfo{{}, text, text, {text, "", text}}),
              std::make_shared<const MenuInfo>(MenuInfo{{}, text, text, {}})}),
      std::make_shared<const MenuInfoContents>(text, text, std::vector<MenuInfoPtr>{}),
  };
  return std::make_shared<const Contents>(Contents{
      .logoImage = text,
      .slotContentsList = slots,
      .standByContents = std::make_shared<const StandByContents>(StandByContents{{}, {text}}),
      .promoteContents =
          std::make_shared<const PromoteContents>(PromoteContents{{}, INT64_MAX, {}, {text, text}}),
  });
}

// Random documents with random bytes in their texts (valid UTF-8 or not) and lists of every
// length up to three, empty ones included.
class RandomDocuments {
 public:
  explicit RandomDocuments(unsigned seed) : random_(seed) {}

  ContentsPtr next() {
    std::vector<SlotContentsPtr> slots(count());
    for (auto& slot : slots) slot = this->slot();
    return std::make_shared<const Contents>(Contents{
        .logoImage = text(),
        .slotContentsList = std::move(slots),
        .standByContents = std::make_shared<const StandByContents>(StandByContents{{}, texts()}),
        .promoteContents = std::make_shared<const PromoteContents>(
            PromoteContents{{}, integer(), texts(), texts()}),
    });
  }

 private:
  std::size_t count() { return random_() % 4; }
  std::int64_t integer() {
    const std::int64_t values[] = {0, 3, -1, 10, INT64_MIN, INT64_MAX, 1234567890123};
    return values[random_() % std::size(values)];
  }
  std::string text() {
    // Mostly pieces of ordinary and awkward texts, sometimes bytes at random.
    std::string result;
    for (std::size_t pieces = random_() % 4; pieces > 0; --pieces) {
      if (random_() % 4 == 0) {
        for (std::size_t n = random_() % 12; n > 0; --n)
          result += static_cast<char>(random_() % 256);
      } else {
        result += kAwkwardTexts[random_() % kAwkwardTexts.size()];
      }
    }
    return result;
  }
  std::vector<std::string> texts() {
    std::vector<std::string> result(count());
    for (auto& item : result) item = text();
    return result;
  }
  template <class T, class Make>
  std::vector<std::shared_ptr<const T>> list(Make make) {
    std::vector<std::shared_ptr<const T>> result(count());
    for (auto& item : result) item = std::make_shared<const T>(make());
    return result;
  }
  SlotContentsPtr slot() {
    switch (random_() % 5) {
      case 0:
        return std::make_shared<const AccompanyContents>(
            text(), text(), list<Place>([&] {
              DestPtr dest;
              if (random_() % 2)
                dest = std::make_shared<const Dest>(Dest{{}, text(), text(), text(), text()});
              return Place{{}, text(), text(), text(), text(), text(), integer(), dest};
            }));
      case 1:
        return std::make_shared<const DocentContents>(
            text(), text(), list<Docent>([&] {
              return Docent{{}, text(), list<Point>([&] {
                              return Point{{}, text(), text(), text(), text(), text(), integer()};
                            })};
            }));
      case 2:
        return std::make_shared<const ExternalAppContents>(
            text(), text(), list<ExternalApp>([&] {
              return ExternalApp{{}, text(), text(), text()};
            }));
      case 3:
        return std::make_shared<const IconInfoContents>(
            text(), text(), list<IconInfo>([&] {
              return IconInfo{{}, text(), text(), text()};
            }));
      default:
        return std::make_shared<const MenuInfoContents>(
            text(), text(), list<MenuInfo>([&] {
              return MenuInfo{{}, text(), text(), texts()};
            }));
    }
  }

  std::mt19937 random_;
};

}  // namespace

TEST(TextForms, SameAsTheTreeForFixturesAndGeneratedDocuments) {
  expectSameAsTree(*defaultContents(), "empty document");
  const std::string full = readTestData("full.txt");
  ASSERT_FALSE(full.empty());
  expectSameAsTree(*readContents(full), "full.txt");
  // The generator writes with the tree's encoder: reading and writing must give its text again.
  for (const std::size_t bytes : {std::size_t{0}, std::size_t{20'000}, std::size_t{300'000}}) {
    const std::string generated = generateDocument(bytes);
    const auto contents = readContents(generated);
    EXPECT_EQ(writeContents(*contents), generated) << bytes;
    expectSameAsTree(*contents, "generated " + std::to_string(bytes));
  }
}

TEST(TextForms, SameAsTheTreeForAwkwardTexts) {
  for (const std::string& text : kAwkwardTexts) {
    expectSameAsTree(*documentWithText(text), testing::PrintToString(text));
  }
}

TEST(TextForms, SameAsTheTreeForRandomDocuments) {
  RandomDocuments documents(20240611);
  for (int i = 0; i < 300; ++i)
    expectSameAsTree(*documents.next(), "random document " + std::to_string(i));
}

TEST(TextForms, ControlCharactersAreEscapedInLowercaseHex) {
  const auto contents = defaultContents()->copyWith({.logoImage = "\x1b[0m\x7f"});
  EXPECT_NE(compactContents(*contents).find(R"("logo_image":"\u001b[0m)"
                                            "\x7f\""),
            std::string::npos);
}

TEST(TextForms, InvalidUtf8IsReplacedNotDropped) {
  const auto contents = defaultContents()->copyWith({.logoImage = "a\xFF"
                                                                  "b"});
  EXPECT_NE(compactContents(*contents).find("\"a\xEF\xBF\xBD"
                                            "b\""),
            std::string::npos);
}
