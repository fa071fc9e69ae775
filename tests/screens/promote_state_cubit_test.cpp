/*
 * Tests the controllers of the promotion and standby parts on a parsed document set straight into
 * the main controller, without files. The helpers show the part's state and build the controller
 * from the state that mainCubit then holds. Each edit is checked for the value it stores and for
 * sharing the parts it leaves alone. steps() reads 1 before the first edit here.
 */
#include <gtest/gtest.h>

#include "cubit/main_cubit.h"
#include "screens/record_cubit.h"
#include "support/controller_test.h"

using namespace contents;

namespace {

constexpr const char* kPromoteDocument = R"({
  "logo_image": "logo.png",
  "slot_list": [{"accompany_contents": {"name": "안내", "icon": "", "place_list": []}}],
  "standby_contents": {"movie_list": ["wait.mp4"]},
  "promote_contents": {"stay_sec": 5, "poi_list": ["p1", "p2"], "movie_list": ["m.mp4"]}
})";

class RequiredPartsCubitTest : public ControllerTest {
 protected:
  void SetUp() override { mainCubit.setContents(start); }
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()); }

  RecordCubit<contents::PromoteContents> promote() {
    mainCubit.update(std::make_shared<EditState>("", Location{Screen::Promote}), true);
    return RecordCubit<contents::PromoteContents>(
        mainCubit, std::static_pointer_cast<const EditState>(mainCubit.state()));
  }
  RecordCubit<contents::StandByContents> standBy() {
    mainCubit.update(std::make_shared<EditState>("", Location{Screen::StandBy}), true);
    return RecordCubit<contents::StandByContents>(
        mainCubit, std::static_pointer_cast<const EditState>(mainCubit.state()));
  }
  const Contents& now() const { return *mainCubit.contents(); }
  // The parts that an edit of the promotion or standby part leaves alone are shared, not copied.
  void expectOthersShared() const {
    EXPECT_EQ(now().logoImage, "logo.png");
    EXPECT_EQ(now().slotContentsList.at(0), start->slotContentsList.at(0));
  }

  // start is built when the fixture is constructed, before SetUp sets it, so every test begins
  // from the same parsed document.
  const ContentsPtr start = readContents(kPromoteDocument);
};

TEST_F(RequiredPartsCubitTest, PromoteEditsTheCurrentDocumentOneStepEach) {
  auto cubit = promote();
  // A negative stay time is stored as given.
  cubit.update({.staySec = -2});
  // The same controller again: each edit starts from the document of the moment.
  cubit.update({.poiList = std::vector<std::string>{"p2"}});
  cubit.update({.movieList = std::vector<std::string>{}});

  const auto& promote = *now().promoteContents;
  EXPECT_EQ(promote.staySec, -2);
  EXPECT_EQ(promote.poiList, std::vector<std::string>{"p2"});
  EXPECT_TRUE(promote.movieList.empty());
  EXPECT_EQ(now().standByContents, start->standByContents);
  expectOthersShared();
  // Four is the initial entry plus three edits.
  EXPECT_EQ(steps(), 4u);

  const auto shown = std::dynamic_pointer_cast<const EditState>(mainCubit.state());
  ASSERT_NE(shown, nullptr);
  // The controller built on the shown state points at the current promotion record, and the shown
  // path equals mainCubit.path() although the state was built with an empty one.
  EXPECT_EQ(RecordCubit<PromoteContents>(mainCubit, shown).record, now().promoteContents.get());
  EXPECT_EQ(shown->path, mainCubit.path());
}

TEST_F(RequiredPartsCubitTest, UnchangedValuesPublishWithoutAStep) {
  auto promoteCubit = promote();
  promoteCubit.update({.staySec = 5});
  promoteCubit.update({.poiList = std::vector<std::string>{"p1", "p2"}});
  // An update with no fields changes nothing.
  promoteCubit.update({});
  EXPECT_EQ(steps(), 1u);
  EXPECT_STREQ(mainCubit.state()->name(), "PromoteState");

  auto standByCubit = standBy();
  standByCubit.update({.movieList = std::vector<std::string>{"wait.mp4"}});
  EXPECT_EQ(steps(), 1u);
  EXPECT_STREQ(mainCubit.state()->name(), "StandByState");
}

TEST_F(RequiredPartsCubitTest, StandByReplacesItsMovieList) {
  auto cubit = standBy();
  // The list is stored as given, with its duplicate and its empty name; undoList()[1] below is the
  // document after this edit.
  cubit.update({.movieList = std::vector<std::string>{"a.mp4", "", "a.mp4"}});
  cubit.update({.movieList = std::vector<std::string>{}});

  EXPECT_TRUE(now().standByContents->movieList.empty());
  EXPECT_EQ(now().promoteContents, start->promoteContents);
  expectOthersShared();
  EXPECT_EQ(steps(), 3u);
  EXPECT_EQ(mainCubit.history().undoList()[1].contents->standByContents->movieList,
            (std::vector<std::string>{"a.mp4", "", "a.mp4"}));
  const auto shown = std::dynamic_pointer_cast<const EditState>(mainCubit.state());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(RecordCubit<StandByContents>(mainCubit, shown).record, now().standByContents.get());
}

TEST_F(RequiredPartsCubitTest, GoPrevShowsTheRootWithTheCurrentDocument) {
  auto promoteCubit = promote();
  promoteCubit.update({.staySec = 8});
  promoteCubit.goPrev();
  auto root = std::dynamic_pointer_cast<const EditState>(mainCubit.state());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->at, Location{});
  // Two is the initial entry and the stay time edit; goPrev adds none.
  EXPECT_EQ(steps(), 2u);

  auto standByCubit = standBy();
  standByCubit.goPrev();
  root = std::dynamic_pointer_cast<const EditState>(mainCubit.state());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->at, Location{});
  EXPECT_EQ(steps(), 1u);
}

}  // namespace
