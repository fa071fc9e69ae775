/*
 * Tests the docent screens by driving the editor's window through EditorDriver: the docent
 * contents screen, one docent's screen and one point's screen, reached by clicking rows and left
 * with back. The driver's fake dialogs answer from queues, so every answer is pushed before the
 * button that asks for it, and every input request is recorded for later checks. Each test begins
 * with openDocentContents and checks row labels, field texts, the state name and the undo step
 * count. The first test ends by saving and comparing the written file with stored test data.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "contents/docent_contents.h"
#include "cubit/main_cubit.h"
#include "support/editor_driver.h"
#include "support/test_data.h"

using namespace contents;

namespace {

// A new document with one empty docent contents, its screen shown.
void openDocentContents(EditorDriver& editor) {
  // Starting from a new document leaves the slot list empty, so the slot that addLast creates
  // lands at row 0, and clickRow opens row 0.
  editor.newDocument();
  // The new-contents dialog takes this answer when addLast is pressed, so it has to be queued
  // before the button is pressed.
  editor.dialogs.newContentsAnswers.push_back(
      std::make_shared<const DocentContents>("", "", std::vector<DocentPtr>{}));
  editor.listButton("slotList", "addLast");
  editor.clickRow("slotList", 0);
  // An ASSERT inside a void helper returns only from the helper, so a failure here is reported but
  // the calling test keeps running.
  ASSERT_EQ(editor.stateName(), "DocentContentsState");
}

// Each name becomes the answer to one input dialog and is followed by one addLast, so the names
// end up at the end of the list in the order given.
void addItems(EditorDriver& editor, const QString& list, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    editor.dialogs.inputAnswers.push_back(name);
    editor.listButton(list, "addLast");
  }
}

// The point at (0, 0, index) of the first slot in the current document.
PointPtr storedPoint(const EditorDriver& editor, int index = 0) {
  // Reads the stored document rather than the widgets, so the tests can compare what was kept with
  // what a field shows. The casts and indexes are unchecked, so slot 0 must be a docent contents
  // whose first docent has more than index points.
  const auto& slot = editor.window->mainCubit().contents()->slotContentsList[0];
  return std::static_pointer_cast<const DocentContents>(slot)->docentList[0]->pointList[index];
}

// The back button's text carries the previous screen's title in parentheses, so this one check
// covers both the current screen and the screen it came from.
void expectFrame(const EditorDriver& editor, const QString& title, const QString& prevTitle) {
  EXPECT_EQ(editor.find<QLabel>("title")->text(), title);
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (" + prevTitle + ")");
}

}  // namespace

// Walks from the docent contents screen down to a point, edits each level, climbs back to the
// root, and saves.
TEST(DocentScreens, EditTheWholeTreeAndSave) {
  EditorDriver editor;
  openDocentContents(editor);
  expectFrame(editor, "전시안내 컨텐츠", "홈");
  editor.typeInto("nameField", "전시");
  editor.typeInto("iconField", "img/전시.png");

  addItems(editor, "docentList", {"새 투어"});
  // The recorded request shows what the dialog was asked to display: a title, a hint, an empty
  // starting text and no path.
  const auto request = editor.dialogs.inputRequests.back();
  EXPECT_EQ(std::tuple(request.title, request.hint, request.text, request.path),
            std::tuple(std::string("전시안내 새로 추가"), std::string("이름 입력"), std::string(),
                       std::optional<std::string>()));
  EXPECT_EQ(editor.rowLabels("docentList"), QStringList{"'새 투어' (지점 갯수: 0)"});
  editor.dialogs.inputAnswers.push_back("본관");
  // addFirst puts this docent ahead of the one added before, which the row check below confirms.
  editor.listButton("docentList", "addFirst");
  const auto steps = editor.undoSteps();
  // A nullopt answer stands for a cancelled dialog, so neither the list nor the undo history may
  // change.
  editor.dialogs.inputAnswers.push_back(std::nullopt);
  editor.listButton("docentList", "addLast");
  EXPECT_EQ(editor.undoSteps(), steps) << "a cancelled add changes nothing";
  EXPECT_EQ(editor.rowLabels("docentList"),
            (QStringList{"'본관' (지점 갯수: 0)", "'새 투어' (지점 갯수: 0)"}));

  // After the addFirst above, row 0 is the docent named "본관".
  editor.clickRow("docentList", 0);
  ASSERT_EQ(editor.stateName(), "DocentState");
  expectFrame(editor, "전시안내", "전시안내 컨텐츠");
  EXPECT_EQ(editor.fieldText("nameField"), "본관");
  editor.typeInto("nameField", "본관 2");
  addItems(editor, "pointList", {"입구", "출구"});
  EXPECT_EQ(editor.dialogs.inputRequests.back().title, "지점 추가");
  EXPECT_EQ(editor.dialogs.inputRequests.back().hint, "이름 입력");
  // A new point's label shows an empty poi.
  EXPECT_EQ(editor.rowLabels("pointList"), (QStringList{"'입구'  poi: ''", "'출구'  poi: ''"}));

  editor.clickRow("pointList", 0);
  ASSERT_EQ(editor.stateName(), "PointState");
  expectFrame(editor, "지점", "전시안내");
  // A newly added point already stores a stay time, and the field shows it as 3.
  EXPECT_EQ(editor.fieldText("staySecField"), "3");
  const std::vector<std::pair<QString, QString>> typed = {
      {"nameField", "정문"},          {"poiField", "p01"},         {"ttsNameField", "정문 안내"},
      {"imageField", "img/정문.jpg"}, {"ttsField", "어서 오세요"}, {"staySecField", "12"}};
  // Each field typed with a new value must add exactly one undo step. The field name is streamed
  // into the failure message so the failing field can be identified.
  for (const auto& [field, text] : typed) {
    const auto before = editor.undoSteps();
    editor.typeInto(field, text);
    EXPECT_EQ(editor.fieldText(field), text);
    EXPECT_EQ(editor.undoSteps(), before + 1) << field.toStdString();
  }

  editor.back();
  ASSERT_EQ(editor.stateName(), "DocentState");
  // The parent list redraws from the stored point: only the first point, which was edited, shows
  // its new name and poi.
  EXPECT_EQ(editor.rowLabels("pointList"), (QStringList{"'정문'  poi: 'p01'", "'출구'  poi: ''"}));
  editor.back();
  ASSERT_EQ(editor.stateName(), "DocentContentsState");
  // The docent's label picks up both the name typed on its own screen and its count of two points.
  EXPECT_EQ(editor.rowLabels("docentList"),
            (QStringList{"'본관 2' (지점 갯수: 2)", "'새 투어' (지점 갯수: 0)"}));
  editor.back();
  ASSERT_EQ(editor.stateName(), "RootState");
  EXPECT_EQ(editor.rowLabels("slotList"), QStringList{"[전시안내]  '전시'  "});

  // menu returns false when the action cannot run, as the redo check in the last test shows, so
  // saving is asserted to have happened before the file is read.
  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(editor.readFile("contents.txt"),
            readTestData("saved/docent_EditTheWholeTreeAndSave.txt"));
}

// Covers reordering by drag, each move being one undoable step, deleting several selected rows,
// and adding items with empty names.
TEST(DocentScreens, ListsMoveDeleteAndAddEmptyNames) {
  EditorDriver editor;
  openDocentContents(editor);
  addItems(editor, "docentList", {"A", "B", "C", "D"});
  // section('\'', 1, 1) keeps the text between the first two quotes, so "'A' (지점 갯수: 0)" becomes
  // "A".
  auto labels = [&editor](const QString& list) {
    QStringList names;
    for (const QString& label : editor.rowLabels(list)) names << label.section('\'', 1, 1);
    return names;
  };
  // The drop index names the row that the dragged row goes in front of. From 0 to 3, A lands
  // before D, giving B C A D. From 3 to 0, D lands before A, giving D A B C.
  const std::vector<std::tuple<int, int, QStringList>> moves = {{0, 3, {"B", "C", "A", "D"}},
                                                                {3, 0, {"D", "A", "B", "C"}}};
  for (const auto& [from, to, expected] : moves) {
    const auto steps = editor.undoSteps();
    editor.dragRow("docentList", from, to);
    EXPECT_EQ(labels("docentList"), expected) << from << " -> " << to;
    EXPECT_EQ(editor.undoSteps(), steps + 1);
    // Undoing each move restores A B C D, so both cases start from the same order.
    ASSERT_TRUE(editor.menu("undoAction"));
    EXPECT_EQ(labels("docentList"), (QStringList{"A", "B", "C", "D"}));
  }

  editor.clickRow("docentList", 0);
  // An empty answer still adds a point, whose label shows '' for the name.
  addItems(editor, "pointList", {"A", "B", "C", "D", ""});
  EXPECT_EQ(editor.rowLabels("pointList").last(), "''  poi: ''");
  editor.listButton("pointList", "clearSelection");
  // Selection is cleared first, then rows 0, 2 and 4 are toggled, selecting A, C and the unnamed
  // point. Confirming the delete leaves B and D.
  for (int row : {0, 2, 4}) editor.rowButton("pointList", row, "toggle");
  editor.dialogs.messageAnswers.push_back(0);  // "예"
  editor.listButton("pointList", "delete");
  EXPECT_EQ(labels("pointList"), (QStringList{"B", "D"}));
  editor.back();
  // Back on the docent list, A's label counts the two points that were left.
  EXPECT_EQ(editor.rowLabels("docentList").first(), "'A' (지점 갯수: 2)");

  editor.dialogs.inputAnswers.push_back("");
  editor.listButton("docentList", "addFirst");
  EXPECT_EQ(editor.rowLabels("docentList").first(), "'' (지점 갯수: 0)");
}

// Any text that is not a whole number leaves the stored stay time as it was, and the field is then
// redrawn from the stored value.
TEST(DocentScreens, StayTimeKeepsTheStoredValueForAnythingButAWholeNumber) {
  EditorDriver editor;
  openDocentContents(editor);
  addItems(editor, "docentList", {"본관"});
  editor.clickRow("docentList", 0);
  addItems(editor, "pointList", {"입구"});
  editor.clickRow("pointList", 0);

  const std::vector<std::pair<QString, std::int64_t>> cases = {
      {"abc", 3}, {"1.5", 3}, {"", 3}, {" 7 ", 7}, {"-2", -2}, {"+4", 4}, {"0x1F", 31}, {"0", 0}};
  for (const auto& [text, stored] : cases) {
    const auto steps = editor.undoSteps();
    // The value is read before the edit, so a step is expected only when the stored number
    // actually changes.
    const auto kept = storedPoint(editor)->staySec;
    if (text.isEmpty()) {
      // Typing nothing would leave the selection; erase it instead.
      auto* edit = editor.find("staySecField")->findChild<QLineEdit*>("field");
      QTest::mouseClick(edit, Qt::LeftButton);
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Backspace);
      // Return commits the now-empty text just as typeInto would commit typed text.
      QTest::keyClick(edit, Qt::Key_Return);
    } else {
      editor.typeInto("staySecField", text);
    }
    EXPECT_EQ(storedPoint(editor)->staySec, stored) << text.toStdString();
    // The field always redraws the stored number, so "0x1F" comes back as "31" and "abc" comes
    // back as "3".
    EXPECT_EQ(editor.fieldText("staySecField"), QString::number(stored)) << text.toStdString();
    // For example, "abc" after 3 keeps 3 and adds no step, while " 7 " after 3 stores 7 and adds
    // one.
    EXPECT_EQ(editor.undoSteps(), steps + (stored == kept ? 0 : 1)) << text.toStdString();
  }
}

// Clicking into each field and moving on, both within a screen and across screens via back, must
// add no undo steps.
TEST(DocentScreens, VisitingFieldsWithoutChangeAddsNoUndoStep) {
  EditorDriver editor;
  openDocentContents(editor);
  addItems(editor, "docentList", {"본관"});
  editor.clickRow("docentList", 0);
  addItems(editor, "pointList", {"입구"});
  editor.clickRow("pointList", 0);
  const auto steps = editor.undoSteps();

  // Clicking the inner line edit named "field" gives it focus, which also takes focus away from
  // whatever field was clicked before.
  auto visit = [&editor](const QString& field) {
    auto* edit = editor.find(field)->findChild<QLineEdit*>("field");
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(editor.find(field)->findChild<QLineEdit*>("field")->hasFocus())
        << field.toStdString();
  };
  for (const char* field :
       {"nameField", "poiField", "ttsNameField", "imageField", "ttsField", "staySecField"})
    visit(field);
  editor.back();
  visit("nameField");
  editor.back();
  visit("nameField");
  visit("iconField");
  EXPECT_EQ(editor.stateName(), "DocentContentsState");
  EXPECT_EQ(editor.undoSteps(), steps);
  // The name field is still empty because openDocentContents created contents with an empty name.
  EXPECT_EQ(editor.fieldText("nameField"), "");
}

// Makes one edit on each of three screens, then checks that each undo and redo moves to the screen
// where that edit happened.
TEST(DocentScreens, UndoAndRedoReturnToTheScreenOfEachEdit) {
  EditorDriver editor;
  openDocentContents(editor);
  addItems(editor, "docentList", {"본관"});
  editor.clickRow("docentList", 0);
  addItems(editor, "pointList", {"입구"});
  editor.clickRow("pointList", 0);
  editor.typeInto("poiField", "p01");
  editor.back();
  editor.typeInto("nameField", "신관");
  editor.back();
  editor.typeInto("nameField", "전시");

  struct Step {
    const char* action;
    std::string state;
    QString name;  // what the screen's name field shows
  };
  // The undos go newest first: the contents name returns to "", the docent name returns to "본관",
  // and the poi on the point screen is undone. The redos replay in the opposite order, so the
  // docent screen shows "신관" and the contents screen shows "전시".
  const std::vector<Step> steps = {
      {"undoAction", "DocentContentsState", ""}, {"undoAction", "DocentState", "본관"},
      {"undoAction", "PointState", "입구"},      {"redoAction", "PointState", "입구"},
      {"redoAction", "DocentState", "신관"},     {"redoAction", "DocentContentsState", "전시"},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(editor.menu(step.action)) << step.action;
    EXPECT_EQ(editor.stateName(), step.state);
    EXPECT_EQ(editor.fieldText("nameField"), step.name) << step.state;
  }
  // After all three redos, the poi edit is stored again.
  EXPECT_EQ(storedPoint(editor)->poi, "p01");

  // Three undos take the history back to before the poi edit, which leaves the point screen
  // showing an empty poi.
  ASSERT_TRUE(editor.menu("undoAction"));
  ASSERT_TRUE(editor.menu("undoAction"));
  ASSERT_TRUE(editor.menu("undoAction"));
  ASSERT_EQ(editor.stateName(), "PointState");
  EXPECT_EQ(editor.fieldText("poiField"), "");
  // Going back after undoing is the screen move that the redo check below expects to have cleared
  // the redo history.
  editor.back();
  EXPECT_EQ(editor.rowLabels("pointList"), QStringList{"'입구'  poi: ''"});
  EXPECT_FALSE(editor.menu("redoAction")) << "moving to another screen empties the redo history";
}
