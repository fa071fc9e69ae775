/*
 * Tests the controllers of the promotion and standby parts of a document that is read from an
 * inline text and set directly, without a file. promote() and standBy() publish a state that holds
 * the starting document's part and build the controller on the shown state. Each test edits
 * through a controller and checks the current document, the undo count and the published state.
 * Edits start from the document of the moment. Each changed value adds one step, and an unchanged
 * value publishes without a step. The logo and the slots stay shared, and goPrev shows the root
 * with the current document.
 */
#include "state/promote_state_cubit.h"

#include <gtest/gtest.h>

#include "cubit/main_cubit.h"
#include "state/stand_by_state_cubit.h"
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
  // After setContents the history holds one entry, the first state, which is why the counts below
  // start at 1.
  void SetUp() override { mainCubit.setContents(start); }
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()); }

  PromoteStateCubit promote() {
    mainCubit.update(std::make_shared<PromoteState>("", start->promoteContents), true);
    return PromoteStateCubit(mainCubit,
                             std::static_pointer_cast<const PromoteState>(mainCubit.state()));
  }
  StandByStateCubit standBy() {
    mainCubit.update(std::make_shared<StandByState>("", start->standByContents), true);
    return StandByStateCubit(mainCubit,
                             std::static_pointer_cast<const StandByState>(mainCubit.state()));
  }
  const Contents& now() const { return *mainCubit.contents(); }
  // The parts that an edit of the promotion or standby part leaves alone are shared, not copied.
  void expectOthersShared() const {
    EXPECT_EQ(now().logoImage, "logo.png");
    EXPECT_EQ(now().slotContentsList.at(0), start->slotContentsList.at(0));
  }

  // Read once for each test, before SetUp runs, and kept so that the tests can compare pointers
  // against the starting parts.
  const ContentsPtr start = readContents(kPromoteDocument);
};

TEST_F(RequiredPartsCubitTest, PromoteEditsTheCurrentDocumentOneStepEach) {
  auto cubit = promote();
  cubit.updatePromoteContents({.staySec = -2});
  // The same controller again: each edit starts from the document of the moment.
  cubit.updatePromoteContents({.poiList = std::vector<std::string>{"p2"}});
  // Replacing the one movie with an empty list is a change, so it adds a step.
  cubit.updatePromoteContents({.movieList = std::vector<std::string>{}});

  const auto& promote = *now().promoteContents;
  EXPECT_EQ(promote.staySec, -2);
  EXPECT_EQ(promote.poiList, std::vector<std::string>{"p2"});
  EXPECT_TRUE(promote.movieList.empty());
  EXPECT_EQ(now().standByContents, start->standByContents);
  expectOthersShared();
  // Four entries are the first state plus one for each of the three edits.
  EXPECT_EQ(steps(), 4u);

  const auto shown = std::dynamic_pointer_cast<const PromoteState>(mainCubit.state());
  ASSERT_NE(shown, nullptr);
  // The shown state points at the document's new promotion part, not at a copy of it.
  EXPECT_EQ(shown->promoteContents, now().promoteContents);
  EXPECT_EQ(shown->path, mainCubit.path());
}

TEST_F(RequiredPartsCubitTest, UnchangedValuesPublishWithoutAStep) {
  auto promoteCubit = promote();
  promoteCubit.updatePromoteContents({.staySec = 5});
  promoteCubit.updatePromoteContents({.poiList = std::vector<std::string>{"p1", "p2"}});
  // An empty update changes no field and adds no step.
  promoteCubit.updatePromoteContents({});
  EXPECT_EQ(steps(), 1u);
  EXPECT_STREQ(mainCubit.state()->name(), "PromoteState");

  auto standByCubit = standBy();
  // The standby list equal to the current one ({"wait.mp4"}) adds no step.
  standByCubit.updateStandByContents({"wait.mp4"});
  EXPECT_EQ(steps(), 1u);
  EXPECT_STREQ(mainCubit.state()->name(), "StandByState");
}

TEST_F(RequiredPartsCubitTest, StandByReplacesItsMovieList) {
  auto cubit = standBy();
  // The duplicate and the empty name are kept in order.
  cubit.updateStandByContents({"a.mp4", "", "a.mp4"});
  cubit.updateStandByContents({});

  EXPECT_TRUE(now().standByContents->movieList.empty());
  EXPECT_EQ(now().promoteContents, start->promoteContents);
  expectOthersShared();
  EXPECT_EQ(steps(), 3u);
  // undoList()[0] is the first state, so [1] is the document after the first edit, before the list
  // was emptied.
  EXPECT_EQ(mainCubit.history().undoList()[1].contents->standByContents->movieList,
            (std::vector<std::string>{"a.mp4", "", "a.mp4"}));
  const auto shown = std::dynamic_pointer_cast<const StandByState>(mainCubit.state());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->standByContents, now().standByContents);
}

TEST_F(RequiredPartsCubitTest, GoPrevShowsTheRootWithTheCurrentDocument) {
  auto promoteCubit = promote();
  promoteCubit.updatePromoteContents({.staySec = 8});
  promoteCubit.goPrev();
  auto root = std::dynamic_pointer_cast<const RootState>(mainCubit.state());
  ASSERT_NE(root, nullptr);
  // The root shows the document with the edited stay time, not the starting one.
  EXPECT_EQ(root->contents, mainCubit.contents());
  EXPECT_EQ(steps(), 2u);

  auto standByCubit = standBy();
  standByCubit.goPrev();
  root = std::dynamic_pointer_cast<const RootState>(mainCubit.state());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->contents, mainCubit.contents());
  // The count falls from 2 to 1 across standBy() and goPrev(), so this sequence leaves a history
  // of one entry.
  EXPECT_EQ(steps(), 1u);
}

}  // namespace
