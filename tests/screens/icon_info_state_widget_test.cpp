/*
 * Tests the icon info screens through the editor window: a new slot is made from the root screen,
 * its entries are added, edited, reordered and deleted, and the result is saved. addIconInfo
 * queues the name answer and then presses addLast. pickFile reports the extensions each picker
 * offered, and undo and redo are checked to come back to the entry's screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "contents/icon_info_contents.h"
#include "support/editor_driver.h"
#include "support/test_data.h"

using namespace contents;

namespace {

// A new icon info contents slot, opened from the root screen.
void openNewIconInfoSlot(EditorDriver& editor) {
  // Pressing addLast on the empty slot list takes this answer, so the new slot is at row 0.
  editor.dialogs.newContentsAnswers.push_back(
      std::make_shared<const IconInfoContents>("", "", std::vector<IconInfoPtr>{}));
  editor.listButton("slotList", "addLast");
  editor.clickRow("slotList", 0);
  ASSERT_EQ(editor.stateName(), "IconInfoContentsState");
}

void addIconInfo(EditorDriver& editor, const std::string& name) {
  editor.dialogs.inputAnswers.push_back(name);
  editor.listButton("iconInfoList", "addLast");
}

}  // namespace

TEST(IconInfoScreens, EditEntriesAcrossBothScreensAndSave) {
  EditorDriver editor;
  editor.newDocument();
  openNewIconInfoSlot(editor);
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "아이콘정보 컨텐츠");
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (홈)");
  editor.typeInto("nameField", "층별 안내");
  editor.typeInto("iconField", "floors.png");

  addIconInfo(editor, "1층");
  EXPECT_EQ(editor.dialogs.inputRequests.back().title, "아이콘정보 추가");
  EXPECT_EQ(editor.dialogs.inputRequests.back().hint, "이름 입력");
  const auto before = editor.undoSteps();
  // A cancelled addFirst must not add an undo step.
  editor.dialogs.inputAnswers.push_back(std::nullopt);
  editor.listButton("iconInfoList", "addFirst");
  EXPECT_EQ(editor.undoSteps(), before);
  // An empty name added with addFirst lands at row 0, which puts "1층" at row 1.
  editor.dialogs.inputAnswers.push_back("");
  editor.listButton("iconInfoList", "addFirst");
  EXPECT_EQ(editor.rowLabels("iconInfoList"), (QStringList{"''", "'1층'"}));

  editor.clickRow("iconInfoList", 1);
  ASSERT_EQ(editor.stateName(), "IconInfoState");
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "아이콘정보");
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (아이콘정보 컨텐츠)");
  EXPECT_EQ(editor.fieldText("nameField"), "1층");
  editor.typeInto("nameField", "1층 로비");
  // Only picking is limited to the offered extensions: a typed movie name stays as typed.
  editor.typeInto("imageField", "lobby.mp4");
  // The image picker offers only jpg and png, while the contents image picker also offers mp4.
  EXPECT_EQ(editor.pickFile("imageField", editor.path("img/lobby.png")),
            (std::vector<std::string>{"jpg", "png"}));
  EXPECT_EQ(editor.pickFile("contentsImageField", editor.path("media/lobby.mp4")),
            (std::vector<std::string>{"jpg", "png", "mp4"}));
  EXPECT_EQ(editor.fieldText("contentsImageField"), "media/lobby.mp4");

  editor.back();
  // The list label now shows the name edited on the entry's screen.
  EXPECT_EQ(editor.rowLabels("iconInfoList"), (QStringList{"''", "'1층 로비'"}));
  // Undo steps back onto the entry's screen, one change at a time.
  ASSERT_TRUE(editor.menu("undoAction"));
  ASSERT_EQ(editor.stateName(), "IconInfoState");
  // The undo removes only the contents image pick, so the image field keeps the path picked
  // earlier.
  EXPECT_EQ(editor.fieldText("contentsImageField"), "");
  EXPECT_EQ(editor.fieldText("imageField"), "img/lobby.png");
  ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_EQ(editor.fieldText("contentsImageField"), "media/lobby.mp4");
  editor.back();
  // The second back returns to the root screen, from which the document is saved.
  editor.back();

  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(editor.readFile("contents.txt"),
            readTestData("saved/icon_info_EditEntriesAcrossBothScreensAndSave.txt"));
}

TEST(IconInfoScreens, MovingAndDeletingEntries) {
  EditorDriver editor;
  editor.newDocument();
  openNewIconInfoSlot(editor);
  for (const char* name : {"A", "B", "C", "D"}) addIconInfo(editor, name);
  // Index 4 lies past the last row, so A moves to the end.
  editor.dragRow("iconInfoList", 0, 4);
  EXPECT_EQ(editor.rowLabels("iconInfoList"), (QStringList{"'B'", "'C'", "'D'", "'A'"}));
  // The rows take their new places when the pending layout request is handled.
  QApplication::processEvents();
  // Dropping the last row in front of row 0 brings A back to the top.
  editor.dragRow("iconInfoList", 3, 0);
  EXPECT_EQ(editor.rowLabels("iconInfoList"), (QStringList{"'A'", "'B'", "'C'", "'D'"}));

  editor.listButton("iconInfoList", "clearSelection");
  // With the selection cleared, rows 1 and 3 select B and D, so the confirmed delete leaves A and
  // C.
  editor.rowButton("iconInfoList", 1, "toggle");
  editor.rowButton("iconInfoList", 3, "toggle");
  editor.dialogs.messageAnswers.push_back(0);  // "예"
  editor.listButton("iconInfoList", "delete");
  EXPECT_EQ(editor.rowLabels("iconInfoList"), (QStringList{"'A'", "'C'"}));

  // Back on the remaining entries: their screens follow the new order.
  editor.clickRow("iconInfoList", 1);
  // Row 1 now opens C, the entry that followed the deleted B.
  EXPECT_EQ(editor.fieldText("nameField"), "C");
}

// Committing unchanged text on the entry screen and an already empty icon on the contents screen
// must add no undo step.
TEST(IconInfoScreens, LeavingAFieldUnchangedAddsNoUndoStep) {
  EditorDriver editor;
  editor.newDocument();
  openNewIconInfoSlot(editor);
  addIconInfo(editor, "A");
  editor.clickRow("iconInfoList", 0);
  editor.typeInto("contentsImageField", "a.mp4");
  const auto before = editor.undoSteps();
  for (const char* field : {"nameField", "imageField", "contentsImageField"}) {
    editor.typeInto(field, editor.fieldText(field));
  }
  editor.back();
  editor.typeInto("iconField", "");
  EXPECT_EQ(editor.undoSteps(), before);
}
