/*
 * Tests the controllers of a menu info slot and of one of its menu entries against a MainCubit
 * that opened a small document from a temporary file. The fixture writes the document, opens it
 * and waits until the root screen shows. The helpers then publish a MenuInfoContentsState or a
 * MenuInfoState for slot index 1 and build the controller on that state. The tests check four
 * things: an edit rebuilds only what it changes and shares the rest by pointer, an edit adds one
 * undo step only when a value differs, navigation publishes the neighbouring state without a step,
 * and navigation empties the redo list.
 */
#include "state/menu_info_state_cubit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "contents/menu_info_contents.h"
#include "cubit/main_cubit.h"
#include "state/menu_info_contents_state_cubit.h"
#include "support/controller_test.h"

using namespace contents;

namespace {

// A slot of another kind first, so that the menu info contents stand at slot index 1.
constexpr const char* kMenuInfoDocument = R"({
  "logo_image": "",
  "slot_list": [
    {"icon_info_contents": {"name": "아이콘", "icon": "", "icon_info_list": []}},
    {"menu_info_contents": {"name": "메뉴", "icon": "m.png", "menu_info_list": [
      {"name": "음료", "tts": "음료입니다", "image_list": ["a.jpg", "b.png"]},
      {"name": "빈", "tts": "", "image_list": []}
    ]}}
  ],
  "standby_contents": {"movie_list": []},
  "promote_contents": {"stay_sec": 3, "poi_list": [], "movie_list": []}
})";

class MenuInfoCubitTest : public ControllerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Opened from a file so that the states carry a real path.
    QFile file(dir.filePath("menu.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kMenuInfoDocument);
    file.close();
    // Opening goes on while isBusy() is true, so SetUp waits up to five seconds before it checks
    // that the root state is shown.
    ASSERT_TRUE(mainCubit.openFile(dir.filePath("menu.txt").toStdString()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !mainCubit.isBusy(); }, 5000));
    ASSERT_STREQ(mainCubit.state()->name(), "RootState");
  }
  // Nothing is queued here, so a dialog that a controller asks for already fails inside
  // ScriptedDialogs; this check matters once a test queues answers.
  void TearDown() override { EXPECT_TRUE(dialogs.allUsed()); }

  // Publishing the state before the controller is built makes the shown state and the controller's
  // state the same object, as MenuInfoContentsStateCubit is given exactly that pointer.
  MenuInfoContentsStateCubit contentsCubit() {
    auto state = std::make_shared<MenuInfoContentsState>(mainCubit.path(), 1);
    mainCubit.update(state);
    return MenuInfoContentsStateCubit(mainCubit, state);
  }
  MenuInfoStateCubit menuInfoCubit(std::int64_t index) {
    auto state = std::make_shared<MenuInfoState>(1, index);
    mainCubit.update(state);
    return MenuInfoStateCubit(mainCubit, state);
  }
  MenuInfoContentsPtr slot() const { return slotAt(1); }
  // The static cast assumes that the slot at `index` holds menu info contents; in this document
  // that is true only for index 1, since slot 0 holds icon info contents.
  MenuInfoContentsPtr slotAt(std::int64_t index) const {
    return std::static_pointer_cast<const MenuInfoContents>(
        mainCubit.contents()->slotContentsList[index]);
  }

  QTemporaryDir dir;
};

TEST_F(MenuInfoCubitTest, LooksUpItsRecordsOnce) {
  const auto before = mainCubit.contents();
  auto cubit = contentsCubit();
  // shared_ptr equality compares the pointers, so this proves that the controller holds the
  // document's own record and not a copy.
  EXPECT_EQ(cubit.menuInfoContents, before->slotContentsList[1]);
  EXPECT_EQ(menuInfoCubit(1).menuInfo, slot()->menuInfoList[1]);
  // An edit makes new records; the controller keeps the one it was built with.
  cubit.updateMenuInfoContents({.name = "새 이름"});
  // After the edit the document holds a new slot record, but the controller's member still equals
  // the slot record from before the edit.
  EXPECT_EQ(cubit.menuInfoContents, before->slotContentsList[1]);
}

TEST_F(MenuInfoCubitTest, ContentsEditsRebuildOnlyTheSlotAndMakeOneUndoStep) {
  const auto before = mainCubit.contents();
  const auto oldSlot = slot();
  auto cubit = contentsCubit();
  // The baseline is taken after the state is published, so publishing itself is not counted as a
  // step.
  const auto steps = mainCubit.history().undoList().size();

  cubit.updateMenuInfoContents({.icon = "img/메뉴.png"});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 1);
  EXPECT_EQ(slot()->icon, "img/메뉴.png");
  EXPECT_EQ(slot()->name, "메뉴");
  // Comparing vectors of shared_ptr compares the pointers element by element, so the entries are
  // shared with the old slot, not rebuilt.
  EXPECT_EQ(slot()->menuInfoList, oldSlot->menuInfoList);
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  EXPECT_EQ(mainCubit.contents()->standByContents, before->standByContents);
  // The published state is a new MenuInfoContentsState that keeps the document path and slot index
  // 1.
  const auto* shown = dynamic_cast<const MenuInfoContentsState*>(mainCubit.state().get());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->path, mainCubit.path());
  EXPECT_EQ(shown->slotIndex, 1);

  // The same value again: published, but no step.
  cubit.updateMenuInfoContents({.icon = "img/메뉴.png"});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 1);

  // The same two entry pointers in swapped order still count as a change, so the reorder adds a
  // second step.
  const std::vector<MenuInfoPtr> reversed{oldSlot->menuInfoList[1], oldSlot->menuInfoList[0]};
  cubit.updateMenuInfoContents({.menuInfoList = reversed});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 2);
  EXPECT_EQ(slot()->menuInfoList, reversed);
}

TEST_F(MenuInfoCubitTest, MenuInfoEditsKeepTheOtherEntries) {
  const auto before = mainCubit.contents();
  const auto oldSlot = slot();
  auto cubit = menuInfoCubit(0);
  const auto steps = mainCubit.history().undoList().size();

  // The duplicate "a.jpg" is kept, so the list has three entries; fields left out of the update
  // keep their values, as the name check below shows.
  cubit.updateMenuInfo({.imageList = std::vector<std::string>{"a.jpg", "b.png", "a.jpg"}});
  // An empty tts differs from the old non-empty one, so this is the second step.
  cubit.updateMenuInfo({.tts = ""});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 2);
  const auto& changed = *slot()->menuInfoList[0];
  EXPECT_EQ(changed.name, "음료");
  EXPECT_EQ(changed.tts, "");
  EXPECT_EQ(changed.imageList, (std::vector<std::string>{"a.jpg", "b.png", "a.jpg"}));
  // Entry 1 is still the old pointer; only entry 0 was rebuilt.
  EXPECT_EQ(slot()->menuInfoList[1], oldSlot->menuInfoList[1]);
  EXPECT_EQ(slot()->name, "메뉴");
  EXPECT_EQ(slot()->icon, "m.png");
  EXPECT_EQ(mainCubit.contents()->slotContentsList[0], before->slotContentsList[0]);
  const auto* shown = dynamic_cast<const MenuInfoState*>(mainCubit.state().get());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->slotIndex, 1);
  EXPECT_EQ(shown->menuInfoIndex, 0);

  // A name equal to the current one adds no step.
  cubit.updateMenuInfo({.name = "음료"});
  EXPECT_EQ(mainCubit.history().undoList().size(), steps + 2) << "unchanged name";
}

TEST_F(MenuInfoCubitTest, NavigationPublishesTheNeighboursWithoutUndoSteps) {
  auto cubit = contentsCubit();
  const auto steps = mainCubit.history().undoList().size();

  // The entry index passed here becomes menuInfoIndex of the published state; the slot index comes
  // from the controller's own state.
  cubit.goMenuInfo(1);
  const auto* item = dynamic_cast<const MenuInfoState*>(mainCubit.state().get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->slotIndex, 1);
  EXPECT_EQ(item->menuInfoIndex, 1);

  // A temporary controller built on the shown entry state steps back to its parent slot state.
  MenuInfoStateCubit(mainCubit, std::static_pointer_cast<const MenuInfoState>(mainCubit.state()))
      .goPrev();
  const auto* parent = dynamic_cast<const MenuInfoContentsState*>(mainCubit.state().get());
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->path, mainCubit.path());
  EXPECT_EQ(parent->slotIndex, 1);

  cubit.goPrev();
  const auto* root = dynamic_cast<const RootState*>(mainCubit.state().get());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->path, mainCubit.path());
  EXPECT_EQ(root->contents, mainCubit.contents());
  // Moving from the entry to the slot and then to the root leaves the undo count where it started.
  EXPECT_EQ(mainCubit.history().undoList().size(), steps);
}

TEST_F(MenuInfoCubitTest, NavigationEmptiesTheRedoHistory) {
  auto cubit = menuInfoCubit(0);
  cubit.updateMenuInfo({.name = "주스"});
  mainCubit.undo();
  // The undo moved the rename to the redo list, which now holds exactly one entry.
  ASSERT_EQ(mainCubit.history().redoList().size(), 1u);
  cubit.goPrev();
  EXPECT_TRUE(mainCubit.history().redoList().empty());
  // The undone rename stays undone: going back neither redoes it nor keeps it for a later redo.
  EXPECT_EQ(slot()->menuInfoList[0]->name, "음료");
}

}  // namespace
