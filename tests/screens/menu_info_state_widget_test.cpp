/*
 * Drives the editor window through EditorDriver the way a user would, on the menu info contents
 * screen and the menu info screen below it. The actions are typing into fields, list and row
 * buttons, row clicks and drags, back, and the undo, redo and save menu actions. Dialog answers
 * are queued on editor.dialogs before the action that opens the dialog. The requests recorded
 * there are checked for title, hint, prefilled text, path and extensions. Saved output is compared
 * with a stored test data file.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "contents/menu_info_contents.h"
#include "screens/screen_frame.h"
#include "support/editor_driver.h"
#include "support/test_data.h"

using namespace contents;

namespace {

// A new document whose one slot is an empty menu info contents, with its screen shown.
void openMenuInfoContents(EditorDriver& editor) {
  editor.newDocument();
  // The answer is queued before the slot list's addLast, so the added slot is this empty menu info
  // contents.
  editor.dialogs.newContentsAnswers.push_back(
      std::make_shared<const MenuInfoContents>("메뉴", "", std::vector<MenuInfoPtr>{}));
  editor.listButton("slotList", "addLast");
  editor.clickRow("slotList", 0);
  // An ASSERT in a helper returns only from the helper; the calling test goes on.
  ASSERT_EQ(editor.stateName(), "MenuInfoContentsState");
}

void expectFrame(EditorDriver& editor, const QString& title, const QString& back) {
  EXPECT_EQ(editor.find<QLabel>("title")->text(), title);
  // The back button label carries the title of the parent screen.
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (" + back + ")");
}

// The request of an image dialog: the content file's path and the media extensions.
void expectImageRequest(const Dialogs::InputRequest& request, const std::string& title,
                        const std::string& text, const std::string& path) {
  EXPECT_EQ(request.title, title);
  EXPECT_EQ(request.hint, "미디어 파일명 입력");
  EXPECT_EQ(request.text, text);
  EXPECT_EQ(request.path, path);
  EXPECT_EQ(request.fileExtensionList, mediaExt);
}

}  // namespace

TEST(MenuInfoScreens, EditEveryFieldAndListAndSave) {
  EditorDriver editor;
  openMenuInfoContents(editor);
  expectFrame(editor, "메뉴정보 컨텐츠", "홈");
  editor.typeInto("nameField", "식당 메뉴");
  editor.typeInto("iconField", "icon/식당.png");

  // Of the three adds, "음료" and the empty name are kept and the cancelled addFirst adds nothing,
  // which leaves two rows.
  editor.dialogs.inputAnswers.push_back("음료");
  editor.listButton("menuInfoList", "addLast");
  const auto& add = editor.dialogs.inputRequests.back();
  EXPECT_EQ(add.title, "메뉴정보 추가");
  EXPECT_EQ(add.hint, "이름 입력");
  EXPECT_EQ(add.text, "");
  EXPECT_EQ(add.path, std::nullopt);
  editor.dialogs.inputAnswers.push_back("");  // an empty name is a name too
  editor.listButton("menuInfoList", "addLast");
  editor.dialogs.inputAnswers.push_back(std::nullopt);
  editor.listButton("menuInfoList", "addFirst");
  // A row shows the name in quotes, followed by its number of images.
  EXPECT_EQ(editor.rowLabels("menuInfoList"),
            (QStringList{"'음료'    이미지 갯수: 0", "''    이미지 갯수: 0"}));

  editor.clickRow("menuInfoList", 0);
  ASSERT_EQ(editor.stateName(), "MenuInfoState");
  expectFrame(editor, "메뉴정보", "메뉴정보 컨텐츠");
  EXPECT_EQ(editor.fieldText("nameField"), "음료");
  editor.typeInto("nameField", "음료수");
  editor.typeInto("ttsField", "음료입니다");
  EXPECT_FALSE(editor.find("ttsField")->findChild<QWidget*>("findButton")->isVisible())
      << "a plain text field";

  const std::string file = editor.path("contents.txt");
  // A duplicate name is accepted, and every add asks with empty text.
  for (const char* name : {"a.jpg", "b.mp4", "a.jpg"}) {
    editor.dialogs.inputAnswers.push_back(name);
    editor.listButton("imageList", "addLast");
    expectImageRequest(editor.dialogs.inputRequests.back(), "이미지 새로 추가", "", file);
  }
  EXPECT_EQ(editor.rowLabels("imageList"), (QStringList{"a.jpg", "b.mp4", "a.jpg"}));

  editor.dialogs.inputAnswers.push_back("img/b.png");
  // Clicking a row opens the edit dialog filled with that row's text: row 1 becomes img/b.png, and
  // the cancelled edit of row 0 keeps a.jpg.
  editor.clickRow("imageList", 1);
  expectImageRequest(editor.dialogs.inputRequests.back(), "이미지 수정", "b.mp4", file);
  editor.dialogs.inputAnswers.push_back(std::nullopt);
  editor.clickRow("imageList", 0);
  expectImageRequest(editor.dialogs.inputRequests.back(), "이미지 수정", "a.jpg", file);
  EXPECT_EQ(editor.rowLabels("imageList"), (QStringList{"a.jpg", "img/b.png", "a.jpg"}));

  // Dragging row 1 to 0 gives {img/b.png, a.jpg, a.jpg}; addAfter on row 2 then puts c.png at
  // index 3.
  editor.dragRow("imageList", 1, 0);
  editor.dialogs.inputAnswers.push_back("c.png");
  editor.rowButton("imageList", 2, "addAfter");
  EXPECT_EQ(editor.rowLabels("imageList"), (QStringList{"img/b.png", "a.jpg", "a.jpg", "c.png"}));

  editor.back();
  ASSERT_EQ(editor.stateName(), "MenuInfoContentsState");
  // The count of the first entry follows its four images.
  EXPECT_EQ(editor.rowLabels("menuInfoList"),
            (QStringList{"'음료수'    이미지 갯수: 4", "''    이미지 갯수: 0"}));
  // Moving the first of two rows to position 2 is checked only through the saved file below.
  editor.dragRow("menuInfoList", 0, 2);
  editor.back();
  EXPECT_EQ(editor.stateName(), "RootState");

  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(editor.readFile("contents.txt"),
            readTestData("saved/menu_info_EditEveryFieldAndListAndSave.txt"));
}

TEST(MenuInfoScreens, DeleteAllImagesThenUndoAndRedoAcrossBothScreens) {
  EditorDriver editor;
  openMenuInfoContents(editor);
  // Four steps follow the slot's: adding the menu info, adding two images, and deleting both at
  // once.
  editor.dialogs.inputAnswers.push_back("음료");
  editor.listButton("menuInfoList", "addLast");
  editor.clickRow("menuInfoList", 0);
  for (const char* name : {"a.jpg", "b.png"}) {
    editor.dialogs.inputAnswers.push_back(name);
    editor.listButton("imageList", "addLast");
  }
  editor.back();
  EXPECT_EQ(editor.rowLabels("menuInfoList"), QStringList{"'음료'    이미지 갯수: 2"});

  editor.clickRow("menuInfoList", 0);
  // selectAll marks every row, so the confirmed delete removes both images in one step.
  editor.listButton("imageList", "selectAll");
  editor.dialogs.messageAnswers.push_back(0);  // "예"
  editor.listButton("imageList", "delete");
  EXPECT_EQ(editor.rowLabels("imageList"), QStringList{});
  editor.back();
  EXPECT_EQ(editor.rowLabels("menuInfoList"), QStringList{"'음료'    이미지 갯수: 0"});

  // Undo shows the screen where each undone step was made, with the step undone; redo shows
  // where the redone one was made.
  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_EQ(editor.stateName(), "MenuInfoState");
  EXPECT_EQ(editor.rowLabels("imageList"), (QStringList{"a.jpg", "b.png"}));
  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_EQ(editor.rowLabels("imageList"), QStringList{"a.jpg"});
  // The third undo empties the list but stays on the menu info screen, where the first image was
  // added.
  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_EQ(editor.stateName(), "MenuInfoState");
  EXPECT_EQ(editor.rowLabels("imageList"), QStringList{});
  ASSERT_TRUE(editor.menu("undoAction"));
  // The fourth undo removes the menu info itself, which was made on the contents screen.
  EXPECT_EQ(editor.stateName(), "MenuInfoContentsState");
  EXPECT_EQ(editor.rowLabels("menuInfoList"), QStringList{});

  // The first three redos add the menu info and both images again, ending on the screen where the
  // images were added.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_EQ(editor.stateName(), "MenuInfoState");
  EXPECT_EQ(editor.rowLabels("imageList"), (QStringList{"a.jpg", "b.png"}));
  ASSERT_TRUE(editor.menu("redoAction"));
  EXPECT_EQ(editor.rowLabels("imageList"), QStringList{});
  EXPECT_TRUE(editor.window->mainCubit().history().redoList().empty());
}

TEST(MenuInfoScreens, FocusWithoutChangeAddsNoUndoStep) {
  EditorDriver editor;
  openMenuInfoContents(editor);
  editor.dialogs.inputAnswers.push_back("음료");
  editor.listButton("menuInfoList", "addLast");
  editor.clickRow("menuInfoList", 0);
  const auto steps = editor.undoSteps();

  // Into the name field, then into the TTS field, then out of both by Enter.
  QTest::mouseClick(editor.find("nameField")->findChild<QLineEdit*>("field"), Qt::LeftButton);
  auto* tts = editor.find("ttsField")->findChild<QLineEdit*>("field");
  QTest::mouseClick(tts, Qt::LeftButton);
  ASSERT_TRUE(tts->hasFocus());
  QTest::keyClick(tts, Qt::Key_Return);
  // Enter in an unchanged field neither leaves the screen nor records a step.
  EXPECT_EQ(editor.stateName(), "MenuInfoState");
  EXPECT_EQ(editor.undoSteps(), steps);

  editor.back();
  // The same holds for the name field of the contents screen.
  QTest::mouseClick(editor.find("nameField")->findChild<QLineEdit*>("field"), Qt::LeftButton);
  QTest::keyClick(editor.find("nameField")->findChild<QLineEdit*>("field"), Qt::Key_Return);
  EXPECT_EQ(editor.stateName(), "MenuInfoContentsState");
  EXPECT_EQ(editor.undoSteps(), steps);
}
