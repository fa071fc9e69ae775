#include "cubit/history.h"

#include <gtest/gtest.h>

#include "contents/contents.h"

namespace history_test {

using contents::ContentsPtr;

ContentsPtr document(const char* logo) {
  return contents::defaultContents()->copyWith({.logoImage = std::string(logo)});
}

// The undo and redo lists without a window, dialogs or timers: a step is a different document,
// a move between screens is none, and anything published after an undo ends the redo list.
TEST(History, StepsAreDocumentsThatDifferAndRedoEndsWithTheNextPublication) {
  const StatePtr home = std::make_shared<EditState>("a.txt", Location{});
  const StatePtr slot =
      std::make_shared<EditState>("a.txt", Location{Screen::AccompanyContents, 0});
  const ContentsPtr empty = contents::defaultContents();
  History history;
  EXPECT_EQ(history.undo(), nullptr) << "no document yet";
  history.reset({home, empty});
  history.record({slot, empty});
  EXPECT_EQ(history.undoCount(), 0) << "a move is no step";
  history.record({slot, document("1.png")});
  history.record({home, document("2.png")});
  // An equal document made anew is no step either.
  history.record({home, document("2.png")});
  EXPECT_EQ(history.undoCount(), 2);

  const History::Entry* undone = history.undo();
  ASSERT_NE(undone, nullptr);
  EXPECT_EQ(undone->state, home);
  EXPECT_EQ(history.undoList().back().state, slot);
  ASSERT_NE(history.undo(), nullptr);
  EXPECT_EQ(history.undo(), nullptr) << "the first entry is the starting point";
  EXPECT_EQ(history.redoCount(), 2);
  EXPECT_EQ(history.redo()->contents->logoImage, "1.png");
  EXPECT_EQ(history.redoCount(), 1);

  history.record({home, history.undoList().back().contents});
  EXPECT_EQ(history.redoCount(), 0) << "a move after an undo ends the redo list";
  EXPECT_EQ(history.undoCount(), 1);

  history.reset({home, empty});
  EXPECT_EQ(history.undoCount(), 0);
  EXPECT_EQ(history.undoList().size(), 1u);
}

TEST(History, TheSavedVersionIsComparedByContentNotByIdentity) {
  History history;
  EXPECT_TRUE(history.differsFromSaved(contents::defaultContents())) << "nothing saved yet";
  history.setSaved(document("a.png"));
  EXPECT_FALSE(history.differsFromSaved(document("a.png")));
  EXPECT_TRUE(history.differsFromSaved(document("b.png")));
}

}  // namespace history_test
