/*
 * Tests clipboard_rows copy, paste and duplicate, and the lists' remove, on ten lists of the
 * screens, with full.txt opened before each test. everyList pairs each list's name and screen
 * state with a factory. Given the MainCubit of the moment, the factory builds a fresh controller
 * and takes a ListEditing of its list. A test restores the file's contents, moves to a list's
 * state and builds an AnyList from it. After every edit it builds a new one, because an AnyList's
 * rows and list hold the document as it was when built. steps() is read before and after an edit
 * to count the undo steps it added. Dialogs are scripted, and a refused paste answers a scripted
 * message.
 */
#include "cubit/clipboard_rows.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contents/contents.h"
#include "platform/files.h"
#include "screens/record_cubit.h"
#include "support/controller_test.h"

// Named, not anonymous: the files of a test binary are compiled together in batches.
namespace clipboard_rows_test {

// The rows of every list of every screen through the clipboard's text, as each screen's
// controller edits the list: what a copy gives, what a paste takes and what it refuses.

using namespace contents;

// The fixture opens full.txt before each test and checks the scripted dialogs once the test is
// over.
class ClipboardRowsTest : public ControllerTest {
 protected:
  void SetUp() override {
    mainCubit.openFile(TEST_DATA_DIR "/full.txt");
    // qWaitFor runs the Qt event loop until the cubit stops being busy. If that times out, the
    // ASSERT ends the test before any list is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mainCubit.isBusy(); }));
  }
  // After each test the scripted dialogs must report allUsed.
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()); }
};

// Each row as an independent JSON tree: what the file holds of it.
Json treeOf(const std::string& text) { return Json(text); }
// A slot is wrapped in an object keyed by its type name, the same form that slot_list holds in a
// file, e.g. {"menu_info_contents": {...}}.
Json treeOf(const SlotContentsPtr& slot) {
  Json element = Json::object();
  element[std::string(slot->getTypeName())] = slot->toJson();
  return element;
}
template <class R>
Json treeOf(const std::shared_ptr<const R>& record) {
  // Every other record becomes its own tree through record::toTree, and a text becomes a JSON
  // string.
  return record::toTree(*record);
}

// A list of a controller built for the document of the moment, whatever its items.
struct AnyList {
  // The items of the list as trees, taken once when the AnyList is built.
  std::vector<Json> rows;
  // Copies the rows at the given indexes into clipboard text.
  std::function<ClipboardText(std::vector<int>)> copy;
  // Pastes before the given index and returns how many rows went in; a refused paste returns 0.
  std::function<int(int, const ClipboardText&)> paste;
  std::function<bool(int)> duplicate;
  std::function<bool(std::vector<int>)> remove;
};

// A screen's state and how to reach its list.
struct ListCase {
  std::string list;
  StatePtr state;
  std::function<AnyList(MainCubit&, Dialogs&)> of;
};

template <class Cubit, class T>
ListCase listOf(const char* name, std::shared_ptr<const EditState> state,
                ListEditing<T> (*edit)(Cubit&)) {
  // edit is a plain function pointer, which is why everyList passes its lambdas with a unary +.
  return {name, state, [state, edit](MainCubit& mainCubit, Dialogs& dialogs) {
            // Each call makes a new controller on the same state. Every closure holds the cubit as
            // well as the list, so the controller lives as long as the AnyList does.
            auto cubit = std::make_shared<Cubit>(mainCubit, state);
            auto list = std::make_shared<const ListEditing<T>>(edit(*cubit));
            AnyList any;
            for (const T& item : list->items) any.rows.push_back(treeOf(item));
            any.copy = [cubit, list](std::vector<int> indexes) {
              return clipboard_rows::copy(*list, std::move(indexes));
            };
            // dialogs is captured by reference, so an AnyList must not outlive the Dialogs it was
            // made with.
            any.paste = [cubit, list, &dialogs](int index, const ClipboardText& clip) {
              return clipboard_rows::paste(*list, index, clip, dialogs);
            };
            any.duplicate = [cubit, list](int index) {
              return clipboard_rows::duplicate(*list, index);
            };
            any.remove = [cubit, list](std::vector<int> indexes) { return list->remove(indexes); };
            return any;
          }};
}

// The order is relied on: index 7 must stay "promotion POIs". The Locations use slot indexes 0 to
// 4 of full.txt. Points and menu images go one level deeper, into the first docent of slot 1 and
// the first menu info of slot 4.
std::vector<ListCase> everyList(const MainCubit& mainCubit) {
  const std::string path = mainCubit.path();
  const auto contents = mainCubit.contents();
  return {
      listOf(
          "slot list", std::make_shared<EditState>(path, Location{}),
          +[](RecordCubit<contents::Contents>& c) { return c.itemList(); }),
      listOf(
          "places", std::make_shared<EditState>(path, Location{Screen::AccompanyContents, 0}),
          +[](RecordCubit<contents::AccompanyContents>& c) { return c.itemList(); }),
      listOf(
          "docents", std::make_shared<EditState>(path, Location{Screen::DocentContents, 1}),
          +[](RecordCubit<contents::DocentContents>& c) { return c.itemList(); }),
      listOf(
          "points", std::make_shared<EditState>("", Location{Screen::Docent, 1, 0}),
          +[](RecordCubit<contents::Docent>& c) { return c.itemList(); }),
      listOf(
          "external apps",
          std::make_shared<EditState>(path, Location{Screen::ExternalAppContents, 2}),
          +[](RecordCubit<contents::ExternalAppContents>& c) { return c.itemList(); }),
      listOf(
          "icon infos", std::make_shared<EditState>(path, Location{Screen::IconInfoContents, 3}),
          +[](RecordCubit<contents::IconInfoContents>& c) { return c.itemList(); }),
      listOf(
          "menu infos", std::make_shared<EditState>(path, Location{Screen::MenuInfoContents, 4}),
          +[](RecordCubit<contents::MenuInfoContents>& c) { return c.itemList(); }),
      listOf(
          "promotion POIs", std::make_shared<EditState>(path, Location{Screen::Promote}),
          +[](RecordCubit<contents::PromoteContents>& c) {
            // Text lists come through textList with a pointer to the member, so their rows are
            // JSON strings.
            return c.textList(&contents::PromoteContents::poiList);
          }),
      listOf(
          "standby movies", std::make_shared<EditState>(path, Location{Screen::StandBy}),
          +[](RecordCubit<contents::StandByContents>& c) {
            return c.textList(&contents::StandByContents::movieList);
          }),
      listOf(
          "menu images", std::make_shared<EditState>("", Location{Screen::MenuInfo, 4, 0}),
          +[](RecordCubit<contents::MenuInfo>& c) {
            return c.textList(&contents::MenuInfo::imageList);
          }),
  };
}

// The indexes 0 to size − 1; an empty list gives none.
std::vector<int> allOf(const AnyList& list) {
  std::vector<int> indexes;
  for (int i = 0; i < static_cast<int>(list.rows.size()); ++i) indexes.push_back(i);
  return indexes;
}

TEST_F(ClipboardRowsTest, EveryListsRowsComeBackAsTheyWereInOneStepEach) {
  const auto contents = mainCubit.contents();
  for (const ListCase& c : everyList(mainCubit)) {
    SCOPED_TRACE(c.list);
    // Each case starts from the file's contents again, so edits made for one list cannot leak into
    // the next.
    mainCubit.restoreContents(mainCubit.path(), contents);
    mainCubit.update(c.state);
    // original is built once, before any edit, and stays the reference for the whole case.
    const AnyList original = c.of(mainCubit, dialogs);
    ASSERT_FALSE(original.rows.empty());
    const ClipboardText clip = original.copy(allOf(original));

    // Into the list they came from, after its first row: the whole list again, one undo step.
    const auto before = steps();
    // Pasting before index 1 puts the copy after the first row. For rows [A, B] that gives [A, A,
    // B, B], and the returned count is 2.
    EXPECT_EQ(c.of(mainCubit, dialogs).paste(1, clip), static_cast<int>(original.rows.size()));
    EXPECT_EQ(steps(), before + 1);
    std::vector<Json> expected = original.rows;
    expected.insert(expected.begin() + 1, original.rows.begin(), original.rows.end());
    EXPECT_EQ(c.of(mainCubit, dialogs).rows, expected);

    // A duplicate stands after its row, one undo step.
    EXPECT_TRUE(c.of(mainCubit, dialogs).duplicate(0));
    EXPECT_EQ(steps(), before + 2);
    // The duplicate of row 0 goes in at index 1; [A, A, B, B] becomes [A, A, A, B, B].
    expected.insert(expected.begin() + 1, expected[0]);
    EXPECT_EQ(c.of(mainCubit, dialogs).rows, expected);

    // Undo takes each back whole.
    mainCubit.undo();
    mainCubit.undo();
    EXPECT_EQ(c.of(mainCubit, dialogs).rows, original.rows);
  }
}

TEST_F(ClipboardRowsTest, RowsAreCopiedInTheListsOrderAndGoIntoAnEmptyList) {
  const auto contents = mainCubit.contents();
  for (const ListCase& c : everyList(mainCubit)) {
    SCOPED_TRACE(c.list);
    mainCubit.restoreContents(mainCubit.path(), contents);
    mainCubit.update(c.state);
    const AnyList original = c.of(mainCubit, dialogs);
    // Chosen in any order, a row twice, one out of range: copied in the list's order, each once.
    const int last = static_cast<int>(original.rows.size()) - 1;
    // With three rows, last is 2 and the clip holds rows 0 and 2, in that order. With one row the
    // indexes are {0, 0, 0, 1}: row 0 is copied once and index 1 is out of range, which is why the
    // expected rows gain the last row only when last > 0.
    const ClipboardText clip = original.copy({last, 0, last, last + 1});
    // Emptying the list first shows that a paste at index 0 works on an empty list.
    ASSERT_TRUE(c.of(mainCubit, dialogs).remove(allOf(original)));
    ASSERT_TRUE(c.of(mainCubit, dialogs).rows.empty());
    std::vector<Json> expected{original.rows.front()};
    if (last > 0) expected.push_back(original.rows.back());
    EXPECT_EQ(c.of(mainCubit, dialogs).paste(0, clip), static_cast<int>(expected.size()));
    EXPECT_EQ(c.of(mainCubit, dialogs).rows, expected);
  }
}

TEST_F(ClipboardRowsTest, CopiedRowsAreTheFilesOwnTextAndPlainTextReadsBack) {
  const auto contents = mainCubit.contents();
  // Plain texts expected from full.txt for the first one or two entries of each text list, one
  // entry a line, each line ended. "p01\n\n" means the second POI is an empty text.
  const std::map<std::string, std::string> plainTexts = {
      {"promotion POIs", "p01\n\n"},
      {"standby movies", "대기.mp4\n"},
      {"menu images", "a.jpg\nb.png\n"},
  };
  for (const ListCase& c : everyList(mainCubit)) {
    SCOPED_TRACE(c.list);
    mainCubit.restoreContents(mainCubit.path(), contents);
    mainCubit.update(c.state);
    const AnyList original = c.of(mainCubit, dialogs);
    std::vector<int> two{0};
    if (original.rows.size() > 1) two.push_back(1);
    const ClipboardText clip = original.copy(two);
    // The file's form: the tree's own indented text of the rows (the file's writer matches it
    // byte for byte).
    Json array = Json::array();
    for (int i : two) array.push_back(original.rows[static_cast<std::size_t>(i)]);
    // A copy always fills rows, the editor's own form, as well as the plain text.
    ASSERT_TRUE(clip.rows);
    EXPECT_EQ(*clip.rows, indentedText(array));

    const auto texts = plainTexts.find(c.list);
    if (texts == plainTexts.end()) {
      EXPECT_EQ(clip.text, *clip.rows) << "records go as their JSON to a text editor too";
    } else {
      EXPECT_EQ(clip.text, texts->second) << "texts go one a line";
    }

    // Back from a text editor: the plain text alone.
    const auto before = steps();
    // Blank lines are left out of a plain-text paste, so the count comes from
    // clipboard_rows::lines and not from two. "p01\n\n", for one, brings back only "p01".
    const int expected = texts == plainTexts.end()
                             ? static_cast<int>(two.size())
                             : static_cast<int>(clipboard_rows::lines(clip.text).size());
    // rows is left empty, as when the clipboard holds only what a text editor put there.
    EXPECT_EQ(c.of(mainCubit, dialogs).paste(0, {.rows = std::nullopt, .text = clip.text}),
              expected);
    EXPECT_EQ(steps(), before + 1);
    const std::vector<Json> pasted = c.of(mainCubit, dialogs).rows;
    // The paste went in at index 0, so the first pasted rows must match the copied ones.
    EXPECT_EQ(std::vector<Json>(pasted.begin(), pasted.begin() + expected),
              std::vector<Json>(array.begin(), array.begin() + expected));
  }
}

TEST_F(ClipboardRowsTest, TextListsTakeOneEntryALineOrAJsonArrayOfTexts) {
  mainCubit.update(std::make_shared<EditState>(mainCubit.path(), Location{Screen::Promote}));
  // Index 7 of everyList; the ASSERT guards against that order changing.
  const ListCase pois = everyList(mainCubit)[7];
  ASSERT_EQ(pois.list, "promotion POIs");
  struct Case {
    const char* what;
    ClipboardText clip;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"lines, blank ones left out, line ends of any system",
       {std::nullopt, "a\r\n\n  \nb c \r\n[1].mp4"},
       {"a", "b c ", "[1].mp4"}},
      {"a JSON array of texts", {std::nullopt, " [\"x\", \"\", \"y\\n\"]\n"}, {"x", "", "y\n"}},
      {"the editor's own type before the plain text", {"[\"m\"]", "other"}, {"m"}},
      {"nothing but blank lines", {std::nullopt, "\n \n"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Json> before = pois.of(mainCubit, dialogs).rows;
    const auto stepsBefore = steps();
    // Each case pastes before index 1 of the list as it is now, so earlier cases' entries stay in
    // place and are part of before.
    EXPECT_EQ(pois.of(mainCubit, dialogs).paste(1, c.clip), static_cast<int>(c.entries.size()));
    std::vector<Json> expected = before;
    expected.insert(expected.begin() + 1, c.entries.begin(), c.entries.end());
    EXPECT_EQ(pois.of(mainCubit, dialogs).rows, expected);
    // A paste that brings nothing adds no undo step.
    EXPECT_EQ(steps(), stepsBefore + (c.entries.empty() ? 0 : 1));
  }
}

TEST_F(ClipboardRowsTest, APasteOfWhatIsNotRowsOfTheListIsRefusedAndChangesNothing) {
  std::map<std::string, ListCase> lists;
  // Keyed by the list's name so that the cases can name both the source list and the target list.
  for (ListCase& c : everyList(mainCubit)) lists.emplace(c.list, std::move(c));
  // The rows of a list as its copy gives them.
  const auto rowsOf = [&](const std::string& list) {
    // rowsOf moves the cubit to the source list's state. The loop below must therefore take the
    // clip before it moves to the target's state.
    mainCubit.update(lists.at(list).state);
    return lists.at(list).of(mainCubit, dialogs).copy({0});
  };
  // json fills both forms, as a copy from the editor does; plain fills only the text, as a text
  // editor does.
  const auto json = [](std::string text) { return ClipboardText{text, text}; };
  const auto plain = [](std::string text) { return ClipboardText{std::nullopt, std::move(text)}; };
  // The two reasons a refusal opens with: rows that are not items of this list, and text that
  // cannot be read at all.
  const std::string wrongKind = "이 목록에 넣을 수 있는 항목이 아닙니다";
  const std::string unreadable = "클립보드의 내용을 읽을 수 없습니다";
  struct Case {
    const char* what;
    std::string list;
    std::function<ClipboardText()> clip;
    std::vector<std::string> says;  // parts of the message
  };
  const Case cases[] = {
      {"docents into places", "places", [&] { return rowsOf("docents"); }, {wrongKind}},
      {"places into docents", "docents", [&] { return rowsOf("places"); }, {wrongKind}},
      {"places into points", "points", [&] { return rowsOf("places"); }, {wrongKind}},
      {"points into places", "places", [&] { return rowsOf("points"); }, {wrongKind}},
      {"icon infos into external apps",
       "external apps",
       [&] { return rowsOf("icon infos"); },
       {wrongKind, "[0]: \"contents_image\"은(는) 이 목록의 항목에 없는 키입니다"}},
      {"external apps into icon infos",
       "icon infos",
       [&] { return rowsOf("external apps"); },
       {wrongKind}},
      {"icon infos into menu infos",
       "menu infos",
       [&] { return rowsOf("icon infos"); },
       {wrongKind}},
      {"slot contents into places", "places", [&] { return rowsOf("slot list"); }, {wrongKind}},
      {"places into the slot list",
       "slot list",
       [&] { return rowsOf("places"); },
       {wrongKind, "[0]: 종류의 키"}},
      {"texts into places",
       "places",
       [&] { return rowsOf("menu images"); },
       {wrongKind, "[0]: 항목(JSON 객체)이 아닙니다"}},
      {"slot contents into POIs",
       "promotion POIs",
       [&] { return rowsOf("slot list"); },
       {wrongKind}},
      {"a plain JSON array of numbers into POIs",
       "promotion POIs",
       [&] { return plain("[1, 2]"); },
       {wrongKind, "[0]: 텍스트가 아닙니다"}},
      {"an unknown kind of slot contents",
       "slot list",
       [&] { return json(R"([{"map_contents": {"name": "지도"}}])"); },
       {wrongKind}},
      {"one slot contents, not a list of them",
       "slot list",
       [&] { return json(R"({"menu_info_contents": {}})"); },
       {wrongKind, "JSON 배열"}},
      {"plain text into places",
       "places",
       [&] { return plain("안내데스크\n화장실\n"); },
       {unreadable, "Invalid JSON at line 1, column 1"}},
      {"a field of another type",
       "places",
       [&] { return json(R"([{"name": "a"}, {"stay_sec": "10"}])"); },
       {unreadable, "[1].stay_sec: expected an integer, found text"}},
      {"a slot contents' list of another type",
       "slot list",
       [&] { return json(R"([{"menu_info_contents": {"menu_info_list": 3}}])"); },
       {unreadable, "[0].menu_info_contents.menu_info_list: expected a list"}},
      {"a NUL byte",
       "places",
       [&] { return json(std::string("[{\"name\": \"a\0\"}]", 16)); },
       {unreadable, "NUL"}},
      {"nested deeper than any content file",
       "slot list",
       [&] { return json(std::string(600, '[') + std::string(600, ']')); },
       {unreadable, "nested more than 512"}},
      {"nested deeper, as plain text into POIs",
       "promotion POIs",
       [&] { return plain(std::string(600, '[') + std::string(600, ']')); },
       {unreadable, "nested more than 512"}},
      {"not UTF-8", "places", [&] { return json("[{\"name\": \"\xC3\x28\"}]"); }, {"UTF-8"}},
      {"larger than any content file",
       "menu images",
       [&] {
         // One byte over files::kMaxTextSize. Brackets at both ends make the text an otherwise
         // valid empty JSON array of spaces, so only its size can cause the refusal.
         std::string text(static_cast<std::size_t>(files::kMaxTextSize) + 1, ' ');
         text.front() = '[';
         text.back() = ']';
         return ClipboardText{std::move(text), {}};
       },
       {"너무 큽니다", "256MB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clip is taken first, because rowsOf changes the cubit's state.
    const ClipboardText clip = c.clip();
    const ListCase& target = lists.at(c.list);
    mainCubit.update(target.state);
    const std::vector<Json> before = target.of(mainCubit, dialogs).rows;
    const auto stepsBefore = steps();
    const auto asked = dialogs.messages.size();
    // The one message the refusal shows is answered with its first button.
    dialogs.messageAnswers.push_back(0);

    // A refused paste returns 0, adds no undo step and leaves the rows as they were.
    EXPECT_EQ(target.of(mainCubit, dialogs).paste(0, clip), 0);

    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_EQ(target.of(mainCubit, dialogs).rows, before);
    // Exactly one message per refusal, which opens with a fixed heading, holds every expected part
    // and offers a single button.
    ASSERT_EQ(dialogs.messages.size(), asked + 1);
    const ScriptedDialogs::Message& message = dialogs.messages.back();
    EXPECT_TRUE(message.text.starts_with("붙여넣을 수 없습니다")) << message.text;
    for (const std::string& part : c.says)
      EXPECT_NE(message.text.find(part), std::string::npos) << message.text << "\nlacks " << part;
    EXPECT_EQ(message.buttons, std::vector<std::string>{"확인"});
  }
}

}  // namespace clipboard_rows_test
