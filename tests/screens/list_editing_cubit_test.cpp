/*
 * Runs every list editor of the screens through one scenario, then the page switch of a place.
 * Each case restores the opened document and shows its state. It then builds a fresh list
 * controller through its factory before every action, so each action sees the document of that
 * moment. Dialog answers are queued just before the add or change that asks for them, and steps()
 * is compared around each action. Teardown requires every queued answer to have been taken.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "contents/contents.h"
#include "screens/dest_page.h"
#include "screens/record_cubit.h"
#include "support/controller_test.h"

// Every list of every screen, as its controller edits it: an add asks its dialog and a cancelled
// dialog changes nothing; add, change, move and delete are one undo step each.

using namespace contents;

// Outside the anonymous namespace: the tests derive from it.
class ListEditingTest : public ControllerTest {
 protected:
  void SetUp() override {
    // QTest::qWaitFor processes events until the controller is idle or its default five-second
    // timeout runs out; on a timeout the assertion stops the test.
    mainCubit.openFile(TEST_DATA_DIR "/full.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mainCubit.isBusy(); }));
  }
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()); }
};

namespace {

// Text lists hold plain strings and record lists hold shared records; these overloads let listOf
// name the items of either kind.
std::string nameOf(const std::string& text) { return text; }
template <class R>
std::string nameOf(const std::shared_ptr<const R>& record) {
  return record->name;
}

// A list of a controller built for the document of the moment, whatever its items.
struct AnyList {
  std::vector<std::string> names;
  // change stays empty for a list without askChanged, so callers must test it before calling it.
  std::function<bool(int)> add, change;
  std::function<bool(int, int)> move;
  std::function<bool(std::vector<int>)> remove;
};

// A screen's state and how to reach its list.
struct ListCase {
  const char* list;
  StatePtr state;
  std::function<AnyList(MainCubit&)> of;
};

// Cubit and T are deduced from the function pointer, so each call site turns its captureless
// lambda into a pointer with a unary plus; a lambda object would not deduce them.
template <class Cubit, class T>
ListCase listOf(const char* name, std::shared_ptr<const EditState> state,
                ListEditing<T> (*edit)(Cubit&)) {
  return {name, state, [state, edit](MainCubit& mainCubit) {
            // Each returned function captures cubit along with list, so the controller lives as
            // long as any of those functions.
            auto cubit = std::make_shared<Cubit>(mainCubit, state);
            auto list = std::make_shared<const ListEditing<T>>(edit(*cubit));
            AnyList any;
            for (const T& item : list->items) any.names.push_back(nameOf(item));
            any.add = [cubit, list](int index) { return list->add(index); };
            if (list->askChanged)
              any.change = [cubit, list](int index) { return list->change(index); };
            any.move = [cubit, list](int from, int to) { return list->move(from, to); };
            any.remove = [cubit, list](std::vector<int> indexes) { return list->remove(indexes); };
            return any;
          }};
}

}  // namespace

TEST_F(ListEditingTest, EveryListAddsChangesMovesAndDeletesInOneStepEach) {
  const std::string path = mainCubit.path();
  const auto contents = mainCubit.contents();
  // The "points" and "menu images" states carry an empty path, where the others carry the
  // document's path.
  const ListCase cases[] = {
      listOf(
          "slot list", std::make_shared<EditState>(path, Location{}),
          +[](RecordCubit<contents::Contents>& c) { return c.itemList(); }),
      listOf(
          "promotion POIs", std::make_shared<EditState>(path, Location{Screen::Promote}),
          +[](RecordCubit<contents::PromoteContents>& c) {
            return c.textList(&contents::PromoteContents::poiList);
          }),
      listOf(
          "promotion movies", std::make_shared<EditState>(path, Location{Screen::Promote}),
          +[](RecordCubit<contents::PromoteContents>& c) {
            return c.textList(&contents::PromoteContents::movieList);
          }),
      listOf(
          "standby movies", std::make_shared<EditState>(path, Location{Screen::StandBy}),
          +[](RecordCubit<contents::StandByContents>& c) {
            return c.textList(&contents::StandByContents::movieList);
          }),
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
          "menu images", std::make_shared<EditState>("", Location{Screen::MenuInfo, 4, 1}),
          +[](RecordCubit<contents::MenuInfo>& c) {
            return c.textList(&contents::MenuInfo::imageList);
          }),
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.list);
    const bool isSlotList = std::string(c.list) == "slot list";
    // The slot list asks the new contents dialog, which answers with a record: a name becomes an
    // empty menu info contents, and std::nullopt becomes a null pointer, which cancels. Every
    // other list takes its text from the input dialog.
    const auto answer = [&](std::optional<std::string> name) {
      if (isSlotList) {
        dialogs.newContentsAnswers.push_back(
            name ? std::make_shared<MenuInfoContents>(*name, "", std::vector<MenuInfoPtr>{})
                 : nullptr);
      } else {
        dialogs.inputAnswers.push_back(name);
      }
    };
    // Restoring the document first makes every case start from the opened file's items, whatever
    // earlier cases changed.
    mainCubit.restoreContents(path, contents);
    mainCubit.update(c.state);
    const std::vector<std::string> names = c.of(mainCubit).names;
    // After the first item, or first in an empty list.
    const int at = std::min<int>(1, static_cast<int>(names.size()));
    const auto before = steps();

    answer(std::nullopt);
    // c.of is called again for each action, since a list built before an edit still holds the old
    // items.
    EXPECT_FALSE(c.of(mainCubit).add(at));
    EXPECT_EQ(steps(), before) << "a cancelled dialog changes nothing";

    answer("새것");
    EXPECT_TRUE(c.of(mainCubit).add(at));
    auto expected = names;
    // For names {"a", "b"} and at 1, the list must read {"a", "새것", "b"}.
    expected.insert(expected.begin() + at, "새것");
    EXPECT_EQ(c.of(mainCubit).names, expected);
    EXPECT_EQ(steps(), before + 1);

    if (const AnyList list = c.of(mainCubit); list.change) {
      answer("바뀐것");
      EXPECT_TRUE(list.change(at));
      EXPECT_EQ(c.of(mainCubit).names[at], "바뀐것");
      EXPECT_EQ(steps(), before + 2);
      answer(std::nullopt);
      EXPECT_FALSE(c.of(mainCubit).change(at));
      // Renaming back keeps the checks of index 0 and of names below true; this step is counted
      // before afterAdd is read.
      answer("새것");
      c.of(mainCubit).change(at);
    }
    const auto afterAdd = steps();

    EXPECT_TRUE(c.of(mainCubit).move(at, 0));
    EXPECT_EQ(c.of(mainCubit).names[0], "새것");
    EXPECT_TRUE(c.of(mainCubit).remove({0}));
    EXPECT_EQ(c.of(mainCubit).names, names);
    // For at 1 the move and the delete are two steps; for at 0 the move from 0 to 0 stays in
    // place, and only the delete counts.
    EXPECT_EQ(steps(), afterAdd + (at > 0 ? 2 : 1)) << "a move in place records nothing";
  }
}

// The page switch of a place asks the page's title, and a cancelled question changes nothing.
TEST_F(ListEditingTest, ThePageSwitchAsksItsTitleAndCancelChangesNothing) {
  const auto switchPage = [&](const std::shared_ptr<const EditState>& state, bool on) {
    RecordCubit<contents::Place> place(mainCubit, state);
    return switchDest(place, on);
  };
  const auto state = std::make_shared<EditState>(mainCubit.path(), Location{Screen::Place, 0, 1});
  mainCubit.update(state);
  // The place is read through a new controller each time, since every switch replaces the record.
  const auto place = [&] { return RecordCubit<contents::Place>(mainCubit, state).record; };
  ASSERT_EQ(place()->dest, nullptr);
  const auto before = steps();

  dialogs.inputAnswers.push_back(std::nullopt);
  EXPECT_FALSE(switchPage(state, true));
  EXPECT_EQ(place()->dest, nullptr);
  EXPECT_EQ(steps(), before);

  dialogs.inputAnswers.push_back("안내");
  EXPECT_TRUE(switchPage(state, true));
  ASSERT_NE(place()->dest, nullptr);
  EXPECT_EQ(place()->dest->title, "안내");
  EXPECT_EQ(dialogs.inputRequests.back().title, "페이지 사용");

  // No answer is queued for switching off; the two steps are the switch on and the switch off.
  EXPECT_TRUE(switchPage(state, false));
  EXPECT_EQ(place()->dest, nullptr);
  EXPECT_EQ(steps(), before + 2);
}
