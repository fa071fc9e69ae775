/*
 * Checks how MainState::refresh rebuilds a state against a MainCubit. Each fixture first gives the
 * cubit a new document at "/new/b.txt", so every refreshed state should carry that path whatever
 * path it held before. The state's class follows the Location's screen, and its indexes are kept.
 * describe() turns a state into a short string so that one comparison covers the class, the path
 * and the indexes. ClearingState is the exception: refreshing it returns the same shared instance.
 */
#include "main_state.h"

#include <gtest/gtest.h>

#include "cubit/main_cubit.h"
#include "screens/record_cubit.h"
#include "support/scripted_dialogs.h"

namespace {

// Class name and fields of an index state, for example "PlaceState(p,1,2)".
std::string describe(const MainState& state) {
  // The path comes first when the state is a PathState, then the EditState indexes in slot, item,
  // sub order; a negative index is skipped.
  std::vector<std::string> fields;
  if (const auto* s = dynamic_cast<const PathState*>(&state)) fields.push_back(s->path);
  if (const auto* s = dynamic_cast<const EditState*>(&state)) {
    for (int index : {s->at.slot, s->at.item, s->at.sub}) {
      if (index >= 0) fields.push_back(std::to_string(index));
    }
  }
  std::string text = state.name();
  if (fields.empty()) return text;
  // The first field opens with "(" and each later one with ",", so {"p","1"} gives "Name(p,1)",
  // and a state with no fields shows its bare name.
  for (std::size_t i = 0; i < fields.size(); ++i) text += (i == 0 ? "(" : ",") + fields[i];
  return text + ")";
}

class MainStateTest : public ::testing::Test {
 protected:
  // clearContents asks the scripted save dialog for a path, so the pushed answer becomes the
  // cubit's path; an ASSERT here stops the test if the new document fails.
  void SetUp() override {
    dialogs.saveFileAnswers.push_back("/new/b.txt");
    ASSERT_TRUE(cubit.clearContents());
  }
  ScriptedDialogs dialogs;
  MainCubit cubit{dialogs};
};

// Old paths, "/old/a.txt" or empty, must both give way to the cubit's "/new/b.txt", while the
// class name follows the Location's screen.
TEST_F(MainStateTest, RefreshKeepsClassAndIndexesAndTakesTheControllersPath) {
  const struct {
    StatePtr state;
    std::string refreshed;
  } cases[] = {
      {std::make_shared<InitState>(), "InitState"},
      {std::make_shared<LoadingState>("/old/a.txt"), "LoadingState(/new/b.txt)"},
      {std::make_shared<SavingState>("/old/a.txt"), "SavingState(/new/b.txt)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::AccompanyContents, 1}),
       "AccompanyContentsState(/new/b.txt,1)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::DocentContents, 2}),
       "DocentContentsState(/new/b.txt,2)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::ExternalAppContents, 3}),
       "ExternalAppContentsState(/new/b.txt,3)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::IconInfoContents, 4}),
       "IconInfoContentsState(/new/b.txt,4)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::MenuInfoContents, 5}),
       "MenuInfoContentsState(/new/b.txt,5)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::Place, 1, 2}),
       "PlaceState(/new/b.txt,1,2)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::Dest, 3, 4}),
       "DestState(/new/b.txt,3,4)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::ExternalApp, 5, 6}),
       "ExternalAppState(/new/b.txt,5,6)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::IconInfo, 7, 8}),
       "IconInfoState(/new/b.txt,7,8)"},
      {std::make_shared<EditState>("/old/a.txt", Location{Screen::Point, 2, 1, 4}),
       "PointState(/new/b.txt,2,1,4)"},
      {std::make_shared<EditState>("", Location{Screen::Docent, 2, 1}),
       "DocentState(/new/b.txt,2,1)"},
      {std::make_shared<EditState>("", Location{Screen::MenuInfo, 3, 9}),
       "MenuInfoState(/new/b.txt,3,9)"},
  };
  for (const auto& c : cases) {
    const StatePtr refreshed = c.state->refresh(cubit);
    EXPECT_EQ(describe(*refreshed), c.refreshed);
    // refresh must build a fresh object even when nothing in it changes.
    EXPECT_NE(refreshed, c.state) << c.refreshed << " must be a new state";
  }
}

TEST_F(MainStateTest, RefreshOfRecordStates) {
  contents::Contents::Changes changes;
  changes.logoImage = "logo.png";
  const auto edited = contents::defaultContents()->copyWith(changes);
  cubit.setContents(edited);
  // A default Location refreshes to RootState, and a RecordCubit built on it must read the very
  // Contents object handed to setContents.
  const auto root = EditState("/old/a.txt", Location{}).refresh(cubit);
  EXPECT_EQ(describe(*root), "RootState(/new/b.txt)");
  EXPECT_EQ(RecordCubit<contents::Contents>(cubit, std::static_pointer_cast<const EditState>(root))
                .record,
            edited.get());

  // Screens given without indexes keep just the path.
  const auto promoteRefreshed = EditState("/old/a.txt", {Screen::Promote}).refresh(cubit);
  EXPECT_EQ(describe(*promoteRefreshed), "PromoteState(/new/b.txt)");
  const auto standByRefreshed = EditState("/old/a.txt", {Screen::StandBy}).refresh(cubit);
  EXPECT_EQ(describe(*standByRefreshed), "StandByState(/new/b.txt)");
}

TEST_F(MainStateTest, ClearingStateIsOneConstant) {
  const auto& clearing = ClearingState::instance();
  EXPECT_EQ(clearing, ClearingState::instance());
  // Unlike the other states, refreshing it returns the same shared pointer.
  EXPECT_EQ(clearing->refresh(cubit), clearing);
  EXPECT_STREQ(clearing->name(), "ClearingState");
}

}  // namespace
