/*
 * Drives the editor's root screen through EditorDriver the way a user would, then checks the
 * screen's widgets, the main cubit's contents and undo history, and the saved file. Dialog answers
 * are queued on the driver before the click that opens each dialog, and the driver consumes them
 * in order. The cases cover editing the logo and the slot list, opening the required parts,
 * deleting selected rows, and returning from an item to the same scroll position.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include "contents/accompany_contents.h"
#include "contents/menu_info_contents.h"
#include "cubit/main_cubit.h"
#include "support/editor_driver.h"
#include "support/test_data.h"
#include "ui/yovo_list_view.h"
#include "ui/yovo_list_widget.h"

using namespace contents;

namespace {
// Builds a slot with only a name; its other text field and its place list are empty.
SlotContentsPtr accompany(const std::string& name) {
  return std::make_shared<const AccompanyContents>(name, "", std::vector<PlacePtr>{});
}
// Builds a menu-info slot the same way, with an empty menu list.
SlotContentsPtr menuInfo(const std::string& name) {
  return std::make_shared<const MenuInfoContents>(name, "", std::vector<MenuInfoPtr>{});
}
}  // namespace

TEST(RootScreen, EditsLogoAndSlotListAndSaves) {
  EditorDriver editor;
  editor.newDocument();
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "홈");
  EXPECT_EQ(editor.screen()->findChild<QWidget*>("backButton")->isVisible(), false);

  editor.typeInto("logoField", "img/로고.png");
  EXPECT_EQ(editor.window->mainCubit().contents()->logoImage, "img/로고.png");
  EXPECT_EQ(editor.fieldText("logoField"), "img/로고.png");

  // Each add button takes the next queued answer from the new-contents dialog, so each answer must
  // be queued before its click.
  editor.dialogs.newContentsAnswers.push_back(accompany("1층 안내"));
  editor.listButton("slotList", "addLast");
  editor.dialogs.newContentsAnswers.push_back(menuInfo(""));
  editor.listButton("slotList", "addFirst");
  // A null answer stands for a cancelled dialog: no row is added and no undo step is recorded.
  editor.dialogs.newContentsAnswers.push_back(nullptr);  // cancelled: nothing changes
  editor.listButton("slotList", "addLast");
  EXPECT_EQ(editor.rowLabels("slotList"),
            (QStringList{"[메뉴정보]  ''  ", "[동행안내]  '1층 안내'  "}));
  // Four entries: the starting one plus one each for the logo edit and the two accepted adds. The
  // cancelled add contributes none.
  EXPECT_EQ(editor.window->mainCubit().history().undoList().size(), 4u);

  // Dropping at position 2 in a two-row list places row 0 after the last row, so the two rows
  // swap.
  editor.dragRow("slotList", 0, 2);
  EXPECT_EQ(editor.rowLabels("slotList"),
            (QStringList{"[동행안내]  '1층 안내'  ", "[메뉴정보]  ''  "}));

  // The save result is compared byte for byte with the stored expected file, so any change in
  // output format needs that file updated.
  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(editor.readFile("contents.txt"),
            readTestData("saved/root_EditsLogoAndSlotListAndSaves.txt"));
}

TEST(RootScreen, RequiredPartsOpenTheirScreensWithoutAnUndoStep) {
  EditorDriver editor;
  editor.newDocument();
  editor.click("standByCard");
  EXPECT_EQ(editor.stateName(), "StandByState");
  // Publishes an edit state for the same path directly, leaving the stand-by screen without using
  // its back control, so the promote card can be clicked next.
  editor.window->mainCubit().update(
      std::make_shared<EditState>(editor.window->mainCubit().path(), Location{}));
  editor.click("promoteCard");
  EXPECT_EQ(editor.stateName(), "PromoteState");
  // Only the starting entry remains, which shows that opening either required part records no
  // step.
  EXPECT_EQ(editor.window->mainCubit().history().undoList().size(), 1u);
}

TEST(RootScreen, DeletingSelectedEntriesKeepsTheOthersInOrder) {
  EditorDriver editor;
  editor.newDocument();
  for (const char* name : {"A", "B", "C", "D"}) {
    editor.dialogs.newContentsAnswers.push_back(accompany(name));
    editor.listButton("slotList", "addLast");
  }
  // The last added row is still highlighted; start from no selection.
  editor.listButton("slotList", "clearSelection");
  // Toggles rows 0 and 2, which are "A" and "C".
  editor.rowButton("slotList", 0, "toggle");
  editor.rowButton("slotList", 2, "toggle");
  // Answer index 0 picks the first button of the confirmation message.
  editor.dialogs.messageAnswers.push_back(0);  // "예"
  editor.listButton("slotList", "delete");
  // The confirmation text carries the number of selected rows, here 2.
  EXPECT_EQ(editor.dialogs.messages.back().text, "선택된 항목(2개)을 정말로 삭제할까요?");
  EXPECT_EQ(editor.rowLabels("slotList"), (QStringList{"[동행안내]  'B'  ", "[동행안내]  'D'  "}));
}

TEST(RootScreen, ComingBackFromAnItemShowsTheListWhereItWas) {
  EditorDriver editor;
  editor.newDocument();
  MainCubit& cubit = editor.window->mainCubit();
  std::vector<SlotContentsPtr> slotList;
  // Sixty rows make the list tall enough to scroll.
  for (int i = 0; i < 60; ++i) slotList.push_back(accompany(std::to_string(i)));
  cubit.setContents(cubit.contents()->copyWith({.slotContentsList = slotList}));
  // Republishes the root state so the list is rebuilt from the new slot list.
  cubit.update(std::make_shared<EditState>(cubit.path(), Location{}));
  // Lets layout finish so the scroll bar's maximum reflects all sixty rows.
  QApplication::processEvents();

  YovoListView* view = editor.list("slotList")->view();
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
  const int scroll = view->verticalScrollBar()->value();
  // Picks the row under the viewport's center after scrolling halfway.
  const int opened = view->indexAt(view->viewport()->rect().center()).row();
  // Requires a row well below the top, so restoring scroll position 0 could not pass by chance.
  ASSERT_GT(opened, 10);
  editor.clickRow("slotList", opened);
  ASSERT_EQ(editor.stateName(), "AccompanyContentsState");
  editor.typeInto("nameField", "새 이름");
  editor.back();
  ASSERT_EQ(editor.stateName(), "RootState");
  QApplication::processEvents();

  // Looks the view up again after returning instead of reusing the earlier pointer.
  view = editor.list("slotList")->view();
  EXPECT_EQ(view->verticalScrollBar()->value(), scroll);
  EXPECT_EQ(view->currentIndex().row(), opened);
  EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
  // The row label shows the name typed on the item screen, so the edit reached the root list.
  EXPECT_EQ(editor.rowLabels("slotList")[opened], "[동행안내]  '새 이름'  ");
}
