#include "main_state.h"

#include <gtest/gtest.h>

#include "cubit/main_cubit.h"
#include "support/scripted_dialogs.h"

namespace {

// Class name and fields of an index state, for example "PlaceState(p,1,2)".
std::string describe(const MainState& state) {
  std::vector<std::string> fields;
  if (const auto* s = dynamic_cast<const PathState*>(&state)) fields.push_back(s->path);
  const auto add = [&fields](auto... indexes) { (fields.push_back(std::to_string(indexes)), ...); };
  if (const auto* s = dynamic_cast<const AccompanyContentsState*>(&state)) add(s->slotIndex);
  if (const auto* s = dynamic_cast<const DocentContentsState*>(&state)) add(s->slotIndex);
  if (const auto* s = dynamic_cast<const ExternalAppContentsState*>(&state)) add(s->slotIndex);
  if (const auto* s = dynamic_cast<const IconInfoContentsState*>(&state)) add(s->slotIndex);
  if (const auto* s = dynamic_cast<const MenuInfoContentsState*>(&state)) add(s->slotIndex);
  if (const auto* s = dynamic_cast<const PlaceState*>(&state)) add(s->slotIndex, s->placeIndex);
  if (const auto* s = dynamic_cast<const DestState*>(&state)) add(s->slotIndex, s->placeIndex);
  if (const auto* s = dynamic_cast<const ExternalAppState*>(&state)) add(s->slotIndex, s->appIndex);
  if (const auto* s = dynamic_cast<const IconInfoState*>(&state)) {
    add(s->slotIndex, s->iconInfoIndex);
  }
  if (const auto* s = dynamic_cast<const DocentState*>(&state)) add(s->slotIndex, s->docentIndex);
  if (const auto* s = dynamic_cast<const MenuInfoState*>(&state)) {
    add(s->slotIndex, s->menuInfoIndex);
  }
  if (const auto* s = dynamic_cast<const PointState*>(&state)) {
    add(s->slotIndex, s->docentIndex, s->pointIndex);
  }
  std::string text = state.name();
  if (fields.empty()) return text;
  for (std::size_t i = 0; i < fields.size(); ++i) text += (i == 0 ? "(" : ",") + fields[i];
  return text + ")";
}

class MainStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialogs.saveFileAnswers.push_back("/new/b.txt");
    ASSERT_TRUE(cubit.clearContents());
  }
  ScriptedDialogs dialogs;
  MainCubit cubit{dialogs};
};

TEST_F(MainStateTest, RefreshKeepsClassAndIndexesAndTakesTheControllersPath) {
  const struct {
    StatePtr state;
    std::string refreshed;
  } cases[] = {
      {std::make_shared<InitState>(), "InitState"},
      {std::make_shared<LoadingState>("/old/a.txt"), "LoadingState(/new/b.txt)"},
      {std::make_shared<SavingState>("/old/a.txt"), "SavingState(/new/b.txt)"},
      {std::make_shared<AccompanyContentsState>("/old/a.txt", 1),
       "AccompanyContentsState(/new/b.txt,1)"},
      {std::make_shared<DocentContentsState>("/old/a.txt", 2), "DocentContentsState(/new/b.txt,2)"},
      {std::make_shared<ExternalAppContentsState>("/old/a.txt", 3),
       "ExternalAppContentsState(/new/b.txt,3)"},
      {std::make_shared<IconInfoContentsState>("/old/a.txt", 4),
       "IconInfoContentsState(/new/b.txt,4)"},
      {std::make_shared<MenuInfoContentsState>("/old/a.txt", 5),
       "MenuInfoContentsState(/new/b.txt,5)"},
      {std::make_shared<PlaceState>("/old/a.txt", 1, 2), "PlaceState(/new/b.txt,1,2)"},
      {std::make_shared<DestState>("/old/a.txt", 3, 4), "DestState(/new/b.txt,3,4)"},
      {std::make_shared<ExternalAppState>("/old/a.txt", 5, 6), "ExternalAppState(/new/b.txt,5,6)"},
      {std::make_shared<IconInfoState>("/old/a.txt", 7, 8), "IconInfoState(/new/b.txt,7,8)"},
      {std::make_shared<PointState>("/old/a.txt", 2, 1, 4), "PointState(/new/b.txt,2,1,4)"},
      {std::make_shared<DocentState>(2, 1), "DocentState(2,1)"},
      {std::make_shared<MenuInfoState>(3, 9), "MenuInfoState(3,9)"},
  };
  for (const auto& c : cases) {
    const StatePtr refreshed = c.state->refresh(cubit);
    EXPECT_EQ(describe(*refreshed), c.refreshed);
    EXPECT_NE(refreshed, c.state) << c.refreshed << " must be a new state";
  }
}

TEST_F(MainStateTest, RefreshOfRecordStates) {
  contents::Contents::Changes changes;
  changes.logoImage = "logo.png";
  const auto edited = contents::defaultContents()->copyWith(changes);
  cubit.setContents(edited);
  const auto root = RootState("/old/a.txt", contents::defaultContents()).refresh(cubit);
  EXPECT_EQ(describe(*root), "RootState(/new/b.txt)");
  EXPECT_EQ(dynamic_cast<const RootState&>(*root).contents, edited);

  const auto promote = std::make_shared<contents::PromoteContents>();
  const auto promoteRefreshed = PromoteState("/old/a.txt", promote).refresh(cubit);
  EXPECT_EQ(describe(*promoteRefreshed), "PromoteState(/new/b.txt)");
  EXPECT_EQ(dynamic_cast<const PromoteState&>(*promoteRefreshed).promoteContents, promote);

  const auto standBy = std::make_shared<contents::StandByContents>();
  const auto standByRefreshed = StandByState("/old/a.txt", standBy).refresh(cubit);
  EXPECT_EQ(describe(*standByRefreshed), "StandByState(/new/b.txt)");
  EXPECT_EQ(dynamic_cast<const StandByState&>(*standByRefreshed).standByContents, standBy);
}

TEST_F(MainStateTest, ClearingStateIsOneConstant) {
  const auto& clearing = ClearingState::instance();
  EXPECT_EQ(clearing, ClearingState::instance());
  EXPECT_EQ(clearing->refresh(cubit), clearing);
  EXPECT_STREQ(clearing->name(), "ClearingState");
}

}  // namespace
