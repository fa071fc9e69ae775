/*
 * Drives RecordCubit on docent contents, its docents and their points, loaded into a MainCubit
 * whose document has a save path. Each test shows a state with start, then builds short-lived
 * controllers from the state currently shown, so every controller sees the document as it is now.
 * The checks cover the fields written, the shared_ptrs reused for parts off the edited path, the
 * Location and path of the published state, and the number of undo steps.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "cubit/main_cubit.h"
#include "screens/record_cubit.h"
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

constexpr const char* kPath = "/docs/contents.txt";

class DocentCubitTest : public ControllerTest {
 protected:
  void SetUp() override {
    // A new document under kPath; nothing is written before a save.
    dialogs.saveFileAnswers.push_back(kPath);
    // clearContents takes the queued save path, which the allUsed check in TearDown also needs;
    // setContents then swaps in the docent document.
    ASSERT_TRUE(mainCubit.clearContents());
    mainCubit.setContents(readContents(kDocentDocument));
    before = mainCubit.contents();
  }
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()); }

  // Shows `state` as the first entry of a fresh history.
  std::shared_ptr<const EditState> start(const std::string& path, Location at) {
    auto state = std::make_shared<const EditState>(path, at);
    mainCubit.update(state, true);
    return state;
  }
  // start leaves one entry in the undo list, so subtracting one counts only edits.
  std::size_t undoSteps() const { return mainCubit.history().undoList().size() - 1; }

  DocentContentsPtr slot() const { return slotAt(mainCubit.contents()); }
  static DocentContentsPtr slotAt(const ContentsPtr& contents) {
    // dynamic_pointer_cast yields null if slot 1 does not hold docent contents.
    return std::dynamic_pointer_cast<const DocentContents>(contents->slotContentsList[1]);
  }

  ContentsPtr before;
};

TEST_F(DocentCubitTest, DocentContentsEditsNameIconAndListAsOneStepEach) {
  start(kPath, Location{Screen::DocentContents, 1});
  // A new controller for each edit reads its record from the document left by the previous edit.
  RecordCubit<contents::DocentContents>(mainCubit, shown(Screen::DocentContents))
      .update({.name = "전시 2"});
  RecordCubit<contents::DocentContents>(mainCubit, shown(Screen::DocentContents))
      .update({.icon = "img/i.png"});
  const auto docents = slot()->docentList;
  // The reorder swaps the two docent pointers; the docents themselves stay shared with the old
  // document.
  RecordCubit<contents::DocentContents>(mainCubit, shown(Screen::DocentContents))
      .update({.docentList = std::vector{docents[1], docents[0]}});

  EXPECT_EQ(undoSteps(), 3u);
  EXPECT_EQ(shown(Screen::DocentContents)->path, kPath);
  EXPECT_EQ(shown(Screen::DocentContents)->at.slot, 1);
  EXPECT_EQ(slot()->name, "전시 2");
  EXPECT_EQ(slot()->icon, "img/i.png");
  const auto& original = slotAt(before)->docentList;
  EXPECT_EQ(slot()->docentList, (std::vector{original[1], original[0]}));
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  EXPECT_EQ(mainCubit.contents()->standByContents, before->standByContents);
}

TEST_F(DocentCubitTest, DocentEditKeepsEverythingOffItsPath) {
  // The rename rebuilds docent 0 and its slot, but reuses docent 0's point list and docent 1
  // unchanged.
  start("", Location{Screen::Docent, 1, 0});
  RecordCubit<contents::Docent> cubit(mainCubit, shown(Screen::Docent));
  EXPECT_EQ(cubit.record, (slotAt(before)->docentList[0]).get());
  cubit.update({.name = "신관"});

  EXPECT_EQ(undoSteps(), 1u);
  EXPECT_EQ(shown(Screen::Docent)->at.slot, 1);
  EXPECT_EQ(shown(Screen::Docent)->at.item, 0);
  const auto& docents = slot()->docentList;
  EXPECT_EQ(docents[0]->name, "신관");
  EXPECT_EQ(docents[0]->pointList, slotAt(before)->docentList[0]->pointList);
  EXPECT_EQ(docents[1], slotAt(before)->docentList[1]);
  EXPECT_EQ(slot()->name, "전시");
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
}

TEST_F(DocentCubitTest, PointEditChangesOnlyItsFieldAndKeepsSiblingsShared) {
  // Location fields run slot, item, sub: here slot 1, docent 0, point 1 (출구).
  start(kPath, Location{Screen::Point, 1, 0, 1});
  RecordCubit<contents::Point>(mainCubit, shown(Screen::Point))
      .update({.name = "출구 2", .poi = "p99"});
  RecordCubit<contents::Point>(mainCubit, shown(Screen::Point))
      .update({.ttsName = "n", .image = "b.mp4"});
  RecordCubit<contents::Point>(mainCubit, shown(Screen::Point))
      .update({.tts = "잘 가요", .staySec = 0});

  EXPECT_EQ(undoSteps(), 3u);
  const auto state = this->shown(Screen::Point);
  EXPECT_EQ(std::tuple(state->path, state->at.slot, state->at.item, state->at.sub),
            std::tuple(std::string(kPath), 1, 0, 1));
  const auto& oldDocents = slotAt(before)->docentList;
  const auto& docents = slot()->docentList;
  EXPECT_EQ(docents[0]->name, "본관");
  EXPECT_EQ(docents[0]->pointList[0], oldDocents[0]->pointList[0]);
  EXPECT_EQ(docents[1], oldDocents[1]);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  // The dump lists the keys in the order name, poi, tts_name, image, tts, stay_sec, and shows all
  // three edits, including a stay of 0.
  EXPECT_EQ(
      docents[0]->pointList[1]->toJson().dump(),
      R"({"name":"출구 2","poi":"p99","tts_name":"n","image":"b.mp4","tts":"잘 가요","stay_sec":0})");
}

TEST_F(DocentCubitTest, UnchangedValuesPublishAgainWithoutAnUndoStep) {
  start(kPath, Location{Screen::Point, 1, 0, 0});
  RecordCubit<contents::Point>(mainCubit, shown(Screen::Point)).update({.name = "입구"});
  RecordCubit<contents::Docent>(mainCubit,
                                std::make_shared<EditState>("", Location{Screen::Docent, 1, 0}))
      .update({.name = "본관"});
  RecordCubit<contents::DocentContents>(
      mainCubit, std::make_shared<EditState>(kPath, Location{Screen::DocentContents, 1}))
      .update({.icon = "e.png"});
  // None of the three writes changes a value, so no step is added, yet the last one still
  // publishes its screen's state.
  EXPECT_EQ(undoSteps(), 0u);
  EXPECT_STREQ(mainCubit.state()->name(), "DocentContentsState");
}

TEST_F(DocentCubitTest, StayTimeTakesWholeNumbersAndKeepsTheStoredValueOtherwise) {
  const std::vector<std::pair<std::string, std::int64_t>> cases = {
      {"abc", 9}, {"1.5", 9}, {"", 9}, {" 7 ", 7}, {"-2", -2}, {"+4", 4}, {"0x1F", 31}};
  // Each row restores the original document and starts a fresh history, so every case begins from
  // a stored stay of 9. Text that is no whole number keeps 9; spaces are trimmed, and a plus sign
  // or hex are accepted (0x1F gives 31). A state is published in every case, and a step is added
  // only when the value differs from 9.
  for (const auto& [text, stored] : cases) {
    mainCubit.setContents(before);
    const auto state = start(kPath, Location{Screen::Point, 1, 0, 1});
    RecordCubit<contents::Point>(mainCubit, state).updateStaySec(text);
    EXPECT_EQ(slot()->docentList[0]->pointList[1]->staySec, stored) << text;
    EXPECT_NE(mainCubit.state(), state) << text << ": published again";
    EXPECT_EQ(undoSteps(), stored == 9 ? 0u : 1u) << text;
  }
}

TEST_F(DocentCubitTest, NavigationFollowsTheTreeWithoutUndoSteps) {
  start(kPath, Location{Screen::Point, 1, 1, 0});
  RecordCubit<contents::Point>(mainCubit, shown(Screen::Point)).goPrev();
  EXPECT_EQ(shown(Screen::Docent)->at.slot, 1);
  EXPECT_EQ(shown(Screen::Docent)->at.item, 1);

  RecordCubit<contents::Docent>(mainCubit, shown(Screen::Docent)).openItem(0);
  auto point = this->shown(Screen::Point);
  EXPECT_EQ(std::tuple(point->path, point->at.slot, point->at.item, point->at.sub),
            std::tuple(std::string(kPath), 1, 1, 0));

  // The published contents state carries kPath even though this controller's state has an empty
  // path.
  RecordCubit<contents::Docent>(mainCubit,
                                std::make_shared<EditState>("", Location{Screen::Docent, 1, 1}))
      .goPrev();
  EXPECT_EQ(shown(Screen::DocentContents)->path, kPath);
  EXPECT_EQ(shown(Screen::DocentContents)->at.slot, 1);

  RecordCubit<contents::DocentContents>(mainCubit, shown(Screen::DocentContents)).openItem(0);
  EXPECT_EQ(shown(Screen::Docent)->at.item, 0);

  // From the contents screen goPrev reaches the root, still under kPath, and none of the moves
  // added a step.
  RecordCubit<contents::DocentContents>(
      mainCubit, std::make_shared<EditState>(kPath, Location{Screen::DocentContents, 1}))
      .goPrev();
  EXPECT_EQ(shown(Screen::Root)->path, kPath);
  EXPECT_EQ(undoSteps(), 0u);
}

TEST_F(DocentCubitTest, BackFromAnEditedPointShowsTheCurrentDocument) {
  start(kPath, Location{Screen::Point, 1, 0, 0});
  RecordCubit<contents::Point>(mainCubit, shown(Screen::Point)).update({.name = "정문"});
  RecordCubit<contents::Point>(mainCubit, shown(Screen::Point)).goPrev();
  // The docent screen reached by goPrev reads the renamed point, as the current document holds it.
  EXPECT_EQ(
      RecordCubit<contents::Docent>(mainCubit, shown(Screen::Docent)).record->pointList[0]->name,
      "정문");
  RecordCubit<contents::Docent>(mainCubit, shown(Screen::Docent)).goPrev();
  RecordCubit<contents::DocentContents>(mainCubit, shown(Screen::DocentContents)).goPrev();
  EXPECT_EQ(shown(Screen::Root)->at, Location{});
  EXPECT_EQ(slotAt(mainCubit.contents())->docentList[0]->pointList[0]->name, "정문");

  // Undo brings the point screen back with the document before the edit.
  mainCubit.undo();
  // After undo the point screen is shown again at sub 0, with the name from before the edit.
  EXPECT_EQ(shown(Screen::Point)->at.sub, 0);
  EXPECT_EQ(RecordCubit<contents::Point>(mainCubit, shown(Screen::Point)).record->name, "입구");
}

}  // namespace
