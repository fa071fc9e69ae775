/*
 * Tests the docent screen controllers, DocentContentsStateCubit, DocentStateCubit and
 * PointStateCubit, against a small document whose slot 1 holds two docents with three points
 * between them. Each test shows a starting state with a fresh history, builds a controller from
 * the state currently shown, calls one edit or navigation, and checks the published state, the
 * document and the number of undo steps. Equality on shared pointers compares identity, so many
 * checks prove that records off the edited path are shared with the earlier document and not
 * rebuilt.
 */
#include "state/docent_state_cubit.h"

#include <gtest/gtest.h>

#include <tuple>

#include "cubit/main_cubit.h"
#include "state/docent_contents_state_cubit.h"
#include "state/point_state_cubit.h"
#include "support/controller_test.h"

using namespace contents;

namespace {

// Slot 0 lies off every docent edit; slot 1 is the docent contents that the tests edit.
constexpr const char* kDocentDocument = R"({
  "logo_image": "",
  "slot_list": [
    {"accompany_contents": {"name": "동행", "icon": "", "place_list": []}},
    {"docent_contents": {"name": "전시", "icon": "e.png", "docent_list": [
      {"name": "본관", "point_list": [
        {"name": "입구", "poi": "p01", "tts_name": "", "image": "a.jpg", "tts": "", "stay_sec": 3},
        {"name": "출구", "poi": "p02", "tts_name": "t", "image": "", "tts": "안녕히", "stay_sec": 9}
      ]},
      {"name": "별관", "point_list": [
        {"name": "로비", "poi": "p10", "tts_name": "", "image": "", "tts": "", "stay_sec": 5}
      ]}
    ]}}
  ],
  "standby_contents": {"movie_list": []},
  "promote_contents": {"stay_sec": 3, "poi_list": [], "movie_list": []}
})";

// Document path given to the save dialog when the fixture makes its new document.
constexpr const char* kPath = "/docs/contents.txt";

class DocentCubitTest : public ControllerTest {
 protected:
  // The queued answer is taken by clearContents for the new document's path. A failing clear stops
  // the test before contents are set.
  void SetUp() override {
    // A new document under kPath; nothing is written before a save.
    dialogs.saveFileAnswers.push_back(kPath);
    ASSERT_TRUE(mainCubit.clearContents());
    mainCubit.setContents(readContents(kDocentDocument));
    // Snapshot of the loaded document, used to show which records were replaced and which were
    // kept.
    before = mainCubit.contents();
  }
  // Every queued dialog answer must have been taken by the end of each test.
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()); }

  // Shows `state` as the first entry of a fresh history.
  template <class State, class... Args>
  std::shared_ptr<const State> start(Args... args) {
    auto state = std::make_shared<const State>(args...);
    // The true argument starts a fresh history with this state as its first entry.
    mainCubit.update(state, true);
    return state;
  }
  // Subtracts the starting entry so that the result counts only the steps the test made.
  std::size_t undoSteps() const { return mainCubit.history().undoList().size() - 1; }

  DocentContentsPtr slot() const { return slotAt(mainCubit.contents()); }
  static DocentContentsPtr slotAt(const ContentsPtr& contents) {
    // Yields null if slot 1 is not docent contents.
    return std::dynamic_pointer_cast<const DocentContents>(contents->slotContentsList[1]);
  }

  ContentsPtr before;
};

TEST_F(DocentCubitTest, DocentContentsEditsNameIconAndListAsOneStepEach) {
  start<DocentContentsState>(kPath, 1);
  // A new controller is built from the state shown after each edit, because a controller keeps the
  // record it looked up when it was made.
  DocentContentsStateCubit(mainCubit, shown<DocentContentsState>())
      .updateDocentContents({.name = "전시 2"});
  DocentContentsStateCubit(mainCubit, shown<DocentContentsState>())
      .updateDocentContents({.icon = "img/i.png"});
  const auto docents = slot()->docentList;
  DocentContentsStateCubit(mainCubit, shown<DocentContentsState>())
      .updateDocentContents({.docentList = std::vector{docents[1], docents[0]}});

  // Three edits to name, icon and list give three steps.
  EXPECT_EQ(undoSteps(), 3u);
  EXPECT_EQ(shown<DocentContentsState>()->path, kPath);
  EXPECT_EQ(shown<DocentContentsState>()->slotIndex, 1);
  EXPECT_EQ(slot()->name, "전시 2");
  EXPECT_EQ(slot()->icon, "img/i.png");
  const auto& original = slotAt(before)->docentList;
  // The list now holds the original docent records in swapped order, not copies of them.
  EXPECT_EQ(slot()->docentList, (std::vector{original[1], original[0]}));
  // The slot off the edit and the stand-by contents are the same objects as before.
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  EXPECT_EQ(mainCubit.contents()->standByContents, before->standByContents);
}

TEST_F(DocentCubitTest, DocentEditKeepsEverythingOffItsPath) {
  // This docent state takes no document path, only the slot and docent indexes.
  start<DocentState>(1, 0);
  DocentStateCubit cubit(mainCubit, shown<DocentState>());
  EXPECT_EQ(cubit.docent, slotAt(before)->docentList[0]);
  cubit.updateDocent({.name = "신관"});

  EXPECT_EQ(undoSteps(), 1u);
  EXPECT_EQ(shown<DocentState>()->slotIndex, 1);
  EXPECT_EQ(shown<DocentState>()->docentIndex, 0);
  const auto& docents = slot()->docentList;
  EXPECT_EQ(docents[0]->name, "신관");
  // Renaming the docent keeps its point list shared.
  EXPECT_EQ(docents[0]->pointList, slotAt(before)->docentList[0]->pointList);
  EXPECT_EQ(docents[1], slotAt(before)->docentList[1]);
  EXPECT_EQ(slot()->name, "전시");
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
}

TEST_F(DocentCubitTest, PointEditChangesOnlyItsFieldAndKeepsSiblingsShared) {
  start<PointState>(kPath, 1, 0, 1);
  // Each update names only some fields; the others keep their stored values across the three
  // calls.
  PointStateCubit(mainCubit, shown<PointState>()).updatePoint({.name = "출구 2", .poi = "p99"});
  PointStateCubit(mainCubit, shown<PointState>()).updatePoint({.ttsName = "n", .image = "b.mp4"});
  PointStateCubit(mainCubit, shown<PointState>()).updatePoint({.tts = "잘 가요", .staySec = 0});

  EXPECT_EQ(undoSteps(), 3u);
  const auto state = shown<PointState>();
  EXPECT_EQ(std::tuple(state->path, state->slotIndex, state->docentIndex, state->pointIndex),
            std::tuple(std::string(kPath), 1, 0, 1));
  const auto& oldDocents = slotAt(before)->docentList;
  const auto& docents = slot()->docentList;
  EXPECT_EQ(docents[0]->name, "본관");
  // The sibling point and the second docent are shared with the earlier document.
  EXPECT_EQ(docents[0]->pointList[0], oldDocents[0]->pointList[0]);
  EXPECT_EQ(docents[1], oldDocents[1]);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  // The JSON of the edited point shows all six fields, with the last value given for each.
  EXPECT_EQ(
      docents[0]->pointList[1]->toJson().dump(),
      R"({"name":"출구 2","poi":"p99","tts_name":"n","image":"b.mp4","tts":"잘 가요","stay_sec":0})");
}

TEST_F(DocentCubitTest, UnchangedValuesPublishAgainWithoutAnUndoStep) {
  start<PointState>(kPath, 1, 0, 0);
  // Each value matches what is stored, so none of these calls adds a step, though each one
  // publishes.
  PointStateCubit(mainCubit, shown<PointState>()).updatePoint({.name = "입구"});
  // These controllers are built from new states rather than the one shown, and the last publish
  // decides the final screen.
  DocentStateCubit(mainCubit, std::make_shared<DocentState>(1, 0)).updateDocent({.name = "본관"});
  DocentContentsStateCubit(mainCubit, std::make_shared<DocentContentsState>(kPath, 1))
      .updateDocentContents({.icon = "e.png"});
  EXPECT_EQ(undoSteps(), 0u);
  EXPECT_STREQ(mainCubit.state()->name(), "DocentContentsState");
}

TEST_F(DocentCubitTest, StayTimeTakesWholeNumbersAndKeepsTheStoredValueOtherwise) {
  // The point starts with a stay of 9 seconds. Text that is not a whole number keeps 9.
  // Surrounding spaces are trimmed, signs are accepted, and "0x1F" is read as hexadecimal 31.
  const std::vector<std::pair<std::string, std::int64_t>> cases = {
      {"abc", 9}, {"1.5", 9}, {"", 9}, {" 7 ", 7}, {"-2", -2}, {"+4", 4}, {"0x1F", 31}};
  for (const auto& [text, stored] : cases) {
    // Resets the document so every case starts from the stored 9.
    mainCubit.setContents(before);
    const auto state = start<PointState>(kPath, 1, 0, 1);
    PointStateCubit(mainCubit, state).updateStaySec(text);
    EXPECT_EQ(slot()->docentList[0]->pointList[1]->staySec, stored) << text;
    // The state is published again even when the value is rejected.
    EXPECT_NE(mainCubit.state(), state) << text << ": published again";
    // A step is recorded only when the stored value changes, so the cases that keep 9 add none.
    EXPECT_EQ(undoSteps(), stored == 9 ? 0u : 1u) << text;
  }
}

TEST_F(DocentCubitTest, NavigationFollowsTheTreeWithoutUndoSteps) {
  start<PointState>(kPath, 1, 1, 0);
  // Going back from point 0 of docent 1 opens docent 1 of the same slot.
  PointStateCubit(mainCubit, shown<PointState>()).goPrev();
  EXPECT_EQ(shown<DocentState>()->slotIndex, 1);
  EXPECT_EQ(shown<DocentState>()->docentIndex, 1);

  DocentStateCubit(mainCubit, shown<DocentState>()).goPoint(0);
  auto point = shown<PointState>();
  EXPECT_EQ(std::tuple(point->path, point->slotIndex, point->docentIndex, point->pointIndex),
            std::tuple(std::string(kPath), 1, 1, 0));

  // Going back from a docent opens the docent contents screen for the document path.
  DocentStateCubit(mainCubit, std::make_shared<DocentState>(1, 1)).goPrev();
  EXPECT_EQ(shown<DocentContentsState>()->path, kPath);
  EXPECT_EQ(shown<DocentContentsState>()->slotIndex, 1);

  DocentContentsStateCubit(mainCubit, shown<DocentContentsState>()).goDocent(0);
  EXPECT_EQ(shown<DocentState>()->docentIndex, 0);

  // Going back from the docent contents opens the root screen, which carries the current document.
  DocentContentsStateCubit(mainCubit, std::make_shared<DocentContentsState>(kPath, 1)).goPrev();
  EXPECT_EQ(shown<RootState>()->path, kPath);
  EXPECT_EQ(shown<RootState>()->contents, mainCubit.contents());
  // None of the navigation in this test records a step.
  EXPECT_EQ(undoSteps(), 0u);
}

TEST_F(DocentCubitTest, BackFromAnEditedPointShowsTheCurrentDocument) {
  start<PointState>(kPath, 1, 0, 0);
  PointStateCubit(mainCubit, shown<PointState>()).updatePoint({.name = "정문"});
  PointStateCubit(mainCubit, shown<PointState>()).goPrev();
  // The docent screen reached by going back reads the edited point from the current document.
  EXPECT_EQ(DocentStateCubit(mainCubit, shown<DocentState>()).docent->pointList[0]->name, "정문");
  DocentStateCubit(mainCubit, shown<DocentState>()).goPrev();
  DocentContentsStateCubit(mainCubit, shown<DocentContentsState>()).goPrev();
  EXPECT_EQ(slotAt(shown<RootState>()->contents)->docentList[0]->pointList[0]->name, "정문");

  // Undo brings the point screen back with the document before the edit.
  mainCubit.undo();
  EXPECT_EQ(shown<PointState>()->pointIndex, 0);
  EXPECT_EQ(PointStateCubit(mainCubit, shown<PointState>()).point->name, "입구");
}

}  // namespace
