/*
 * Tests the external app screens through the editor window: a new slot is made from the root
 * screen, its apps are edited, and the result is saved. Dialog answers are queued before the
 * buttons that ask for them. pickFile reports which file extensions the dialog was offered, and
 * field texts, row labels and undo step counts are checked along the way.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "contents/external_app_contents.h"
#include "support/editor_driver.h"
#include "support/test_data.h"

using namespace contents;

namespace {

// A new external app contents slot, opened from the root screen.
void openNewExternalAppSlot(EditorDriver& editor) {
  // Pressing addLast on the empty slot list takes this answer, and the new slot appears at row 0.
  editor.dialogs.newContentsAnswers.push_back(
      std::make_shared<const ExternalAppContents>("", "", std::vector<ExternalAppPtr>{}));
  editor.listButton("slotList", "addLast");
  editor.clickRow("slotList", 0);
  ASSERT_EQ(editor.stateName(), "ExternalAppContentsState");
}

// The extensions pickFile reports for both image fields on these screens.
const std::vector<std::string> kImages{"jpg", "png"};

}  // namespace

TEST(ExternalAppScreens, EditAppsAcrossBothScreensAndSave) {
  EditorDriver editor;
  editor.newDocument();
  openNewExternalAppSlot(editor);
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "외부앱 컨텐츠");
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (홈)");

  editor.typeInto("nameField", "외부 앱");
  // The field shows the picked file's path without the prefix that editor.path adds.
  EXPECT_EQ(editor.pickFile("iconField", editor.path("icons/apps.png")), kImages);
  EXPECT_EQ(editor.fieldText("iconField"), "icons/apps.png");

  editor.dialogs.inputAnswers.push_back("지도");
  editor.listButton("externalAppList", "addLast");
  const auto& request = editor.dialogs.inputRequests.back();
  EXPECT_EQ(request.title, "외부앱 새로 추가");
  EXPECT_EQ(request.hint, "이름 입력");
  EXPECT_EQ(request.text, "");
  EXPECT_FALSE(request.path.has_value());
  editor.dialogs.inputAnswers.push_back("버스");
  editor.listButton("externalAppList", "addFirst");
  const auto before = editor.undoSteps();
  // A cancelled add leaves the undo step count unchanged.
  editor.dialogs.inputAnswers.push_back(std::nullopt);
  editor.listButton("externalAppList", "addLast");
  EXPECT_EQ(editor.undoSteps(), before);
  // An empty name is still accepted and adds a row labelled ''.
  editor.dialogs.inputAnswers.push_back("");
  editor.listButton("externalAppList", "addLast");
  EXPECT_EQ(editor.rowLabels("externalAppList"), (QStringList{"'버스'", "'지도'", "''"}));

  // Row 1 is "지도", because "버스" was added at the front.
  editor.clickRow("externalAppList", 1);
  ASSERT_EQ(editor.stateName(), "ExternalAppState");
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "외부앱");
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (외부앱 컨텐츠)");
  EXPECT_EQ(editor.fieldText("nameField"), "지도");
  editor.typeInto("packageNameField", "com.example.map");
  editor.typeInto("imageField", "map.png");
  EXPECT_EQ(editor.pickFile("imageField", editor.path("img/지도.jpg")), kImages);
  EXPECT_EQ(editor.fieldText("imageField"), "img/지도.jpg");

  // Undo and redo come back to this screen with the value of that moment.
  editor.back();
  // Undoing from the list screen returns to the app screen and restores the image typed before the
  // pick.
  ASSERT_TRUE(editor.menu("undoAction"));
  ASSERT_EQ(editor.stateName(), "ExternalAppState");
  EXPECT_EQ(editor.fieldText("imageField"), "map.png");
  ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_EQ(editor.fieldText("imageField"), "img/지도.jpg");

  // The list shows names only, so the package name leaves the label as it was.
  editor.back();
  EXPECT_EQ(editor.rowLabels("externalAppList"), (QStringList{"'버스'", "'지도'", "''"}));
  // The row at 2 is dropped in front of row 0, so the unnamed app moves to the top.
  editor.dragRow("externalAppList", 2, 0);
  EXPECT_EQ(editor.rowLabels("externalAppList"), (QStringList{"''", "'버스'", "'지도'"}));
  editor.back();
  EXPECT_EQ(editor.stateName(), "RootState");

  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(editor.readFile("contents.txt"),
            readTestData("saved/external_app_EditAppsAcrossBothScreensAndSave.txt"));
}

// Committing a field's current text again, on either screen, must not add an undo step or change
// the screen.
TEST(ExternalAppScreens, LeavingAFieldUnchangedAddsNoUndoStep) {
  EditorDriver editor;
  editor.newDocument();
  openNewExternalAppSlot(editor);
  editor.typeInto("nameField", "앱");
  editor.dialogs.inputAnswers.push_back("지도");
  editor.listButton("externalAppList", "addLast");
  editor.clickRow("externalAppList", 0);
  editor.typeInto("packageNameField", "com.map");
  const auto before = editor.undoSteps();

  for (const char* field : {"nameField", "imageField", "packageNameField"}) {
    // Typing back the field's own text commits a value equal to the stored one.
    editor.typeInto(field, editor.fieldText(field));
    EXPECT_EQ(editor.stateName(), "ExternalAppState") << field;
  }
  editor.back();
  editor.typeInto("nameField", "앱");
  EXPECT_EQ(editor.undoSteps(), before);
}
