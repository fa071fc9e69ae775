/*
 * Drives the editor window through EditorDriver to check the accompany screens: the list of
 * places, a place's fields and its destination page. Dialog answers are queued on editor.dialogs
 * before the click that asks for them. The tests read widgets by object name, and also read the
 * state name, the undo list and the saved file. shownPlace reads slot 0 of the current document,
 * which openAccompany fills by creating a new document and adding one accompany contents.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "contents/accompany_contents.h"
#include "cubit/main_cubit.h"
#include "support/editor_driver.h"
#include "support/test_data.h"

using namespace contents;

namespace {

// Reads from the document rather than from the widgets; the static_cast assumes slot 0 holds
// accompany contents, as openAccompany sets up.
const contents::Place& shownPlace(EditorDriver& editor, int index) {
  const auto& slot = editor.window->mainCubit().contents()->slotContentsList[0];
  return *static_cast<const AccompanyContents&>(*slot).placeList[index];
}

// A new document with one empty accompany contents, opened on its screen.
void openAccompany(EditorDriver& editor) {
  editor.newDocument();
  editor.addAccompany();
  editor.clickRow("slotList", 0);
  // A failed ASSERT only ends this helper; the calling test goes on.
  ASSERT_EQ(editor.stateName(), "AccompanyContentsState");
}

QString destStatus(EditorDriver& editor) { return editor.find<QLabel>("destStatus")->text(); }
QPushButton* destSwitch(EditorDriver& editor) { return editor.find<QPushButton>("destSwitch"); }
QPushButton* destCard(EditorDriver& editor) { return editor.find<QPushButton>("destCard"); }

}  // namespace

TEST(AccompanyScreens, EditPlacesAndPagesAndSave) {
  EditorDriver editor;
  openAccompany(editor);
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "동행안내 컨텐츠");
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (홈)");
  editor.typeInto("nameField", "1층 안내");
  editor.typeInto("iconField", "icon/a.png");

  // A cancelled name dialog (nullopt) adds no place, so the list stays empty.
  editor.dialogs.inputAnswers.push_back(std::nullopt);
  editor.listButton("placeList", "addLast");
  EXPECT_TRUE(editor.rowLabels("placeList").isEmpty());
  editor.dialogs.inputAnswers.push_back("정문");
  editor.listButton("placeList", "addLast");
  const auto& request = editor.dialogs.inputRequests.back();
  EXPECT_EQ(request.title, "동행서비스 위치 새로 추가");
  EXPECT_EQ(request.hint, "이름 입력");
  EXPECT_EQ(request.text, "");
  EXPECT_EQ(request.path, std::nullopt);
  // A row label quotes the name and shows the POI, which is empty for a new place.
  EXPECT_EQ(editor.rowLabels("placeList"), QStringList{"'정문' (POI: )"});

  editor.clickRow("placeList", 0);
  ASSERT_EQ(editor.stateName(), "PlaceState");
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "위치");
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (동행안내 컨텐츠)");
  // A new place starts with a stay of 10 seconds and no page, so the switch is off and the card
  // hidden.
  EXPECT_EQ(editor.fieldText("staySecField"), "10");
  EXPECT_EQ(destStatus(editor), "사용 안함");
  EXPECT_FALSE(destSwitch(editor)->isChecked());
  EXPECT_FALSE(destCard(editor)->isVisible());
  EXPECT_EQ(editor.find("nameField")->findChild<QLabel*>("floatingHint")->text(), "정문");
  EXPECT_EQ(editor.find("nameField")->findChild<QLabel*>("caption")->toolTip(),
            "화면에 표시되는 이름(필수)");
  EXPECT_EQ(editor.find("poiField")->findChild<QLabel*>("floatingHint")->text(), "필수");
  EXPECT_EQ(editor.find("ttsNameField")->findChild<QLabel*>("caption")->toolTip(),
            "지정하지 않으면 이름으로 대체");

  editor.typeInto("nameField", "안내데스크");
  EXPECT_EQ(editor.find("nameField")->findChild<QLabel*>("floatingHint")->text(), "안내데스크");
  editor.typeInto("poiField", "p01");
  editor.typeInto("destImageField", "dest/desk.mp4");
  editor.typeInto("destTtsField", "도착했습니다");
  // The stay field reads hexadecimal, so 0x1F is stored and then shown again as 31.
  editor.typeInto("staySecField", "0x1F");
  EXPECT_EQ(editor.fieldText("staySecField"), "31");

  editor.dialogs.inputAnswers.push_back("데스크");
  // Turning the switch on asks for the page title; the answer becomes the page's title and appears
  // quoted on the card.
  editor.click("destSwitch");
  EXPECT_EQ(editor.dialogs.inputRequests.back().title, "페이지 사용");
  EXPECT_EQ(editor.dialogs.inputRequests.back().hint, "제목 입력");
  EXPECT_EQ(destStatus(editor), "사용");
  EXPECT_TRUE(destSwitch(editor)->isChecked());
  EXPECT_TRUE(destCard(editor)->isVisible());
  EXPECT_EQ(destCard(editor)->text(), "'데스크'");
  EXPECT_EQ(destCard(editor)->accessibleName(), "목적지 페이지: 데스크");

  editor.click("destCard");
  ASSERT_EQ(editor.stateName(), "DestState");
  EXPECT_EQ(editor.find<QLabel>("title")->text(), "목적지 페이지");
  EXPECT_EQ(editor.find<QPushButton>("backButton")->text(), "이전 (위치)");
  EXPECT_EQ(editor.fieldText("titleField"), "데스크");
  editor.typeInto("titleField", "안내 데스크");
  editor.typeInto("descField", "줄1 \"인용\"");
  editor.typeInto("imageField", "page/a.jpg");
  editor.typeInto("ttsField", "안녕");

  // Going back shows the parent screen built from the current document, so the card and then the
  // list row carry the edits made below.
  editor.back();
  ASSERT_EQ(editor.stateName(), "PlaceState");
  EXPECT_EQ(destCard(editor)->text(), "'안내 데스크'");
  editor.back();
  ASSERT_EQ(editor.stateName(), "AccompanyContentsState");
  EXPECT_EQ(editor.rowLabels("placeList"), QStringList{"'안내데스크' (POI: p01)"});
  editor.dialogs.inputAnswers.push_back("화장실");
  // A place added after row 0 gets the same defaults as the first new place: a stay of 10 and no
  // page.
  editor.rowButton("placeList", 0, "addAfter");
  EXPECT_EQ(shownPlace(editor, 1).staySec, 10);
  EXPECT_EQ(shownPlace(editor, 1).dest, nullptr);

  // The saved text must equal the stored file exactly, covering the parsed stay, the quotes in the
  // description and the Korean text.
  ASSERT_TRUE(editor.menu("saveAction"));
  EXPECT_EQ(editor.readFile("contents.txt"),
            readTestData("saved/accompany_EditPlacesAndPagesAndSave.txt"));
}

TEST(AccompanyScreens, PageSwitchCancelCreateRemoveAndUndo) {
  EditorDriver editor;
  openAccompany(editor);
  editor.dialogs.inputAnswers.push_back("정문");
  editor.listButton("placeList", "addLast");
  editor.clickRow("placeList", 0);
  // Counts the whole undo list; the tests below compare only differences from the count taken
  // here.
  const auto steps = [&] { return editor.window->mainCubit().history().undoList().size(); };
  const auto before = steps();

  // While the page's title is asked, the switch still shows the page off.
  editor.dialogs.onAsk = [&] { EXPECT_FALSE(destSwitch(editor)->isChecked()); };
  // Cancelling the title dialog leaves the switch off and records nothing.
  editor.dialogs.inputAnswers.push_back(std::nullopt);
  editor.click("destSwitch");
  editor.dialogs.onAsk = nullptr;
  EXPECT_FALSE(destSwitch(editor)->isChecked());
  EXPECT_EQ(destStatus(editor), "사용 안함");
  EXPECT_FALSE(destCard(editor)->isVisible());
  EXPECT_EQ(steps(), before);

  // An empty title is a title too.
  editor.dialogs.inputAnswers.push_back("");
  editor.click("destSwitch");
  EXPECT_EQ(destCard(editor)->text(), "''");
  editor.click("destCard");
  editor.typeInto("descField", "상세");
  editor.back();
  // Two steps: creating the page with its empty title, and the description edit.
  EXPECT_EQ(steps(), before + 2);

  // Turning the switch off removes the page without asking, in one step; no answer is queued and
  // none is left over.
  editor.click("destSwitch");
  EXPECT_TRUE(editor.dialogs.inputAnswers.empty());
  EXPECT_FALSE(destSwitch(editor)->isChecked());
  EXPECT_EQ(destStatus(editor), "사용 안함");
  EXPECT_FALSE(destCard(editor)->isVisible());
  EXPECT_EQ(shownPlace(editor, 0).dest, nullptr);
  EXPECT_EQ(steps(), before + 3);

  // Undo shows the screen where the undone change was made: the place, with its page back.
  ASSERT_TRUE(editor.menu("undoAction"));
  ASSERT_EQ(editor.stateName(), "PlaceState");
  EXPECT_TRUE(destCard(editor)->isVisible());
  // Redo returns to the same place screen with the page gone again. The second undo then shows
  // that the switch, the status and the card all follow the restored page.
  ASSERT_TRUE(editor.menu("redoAction"));
  ASSERT_EQ(editor.stateName(), "PlaceState");
  EXPECT_FALSE(destCard(editor)->isVisible());
  ASSERT_TRUE(editor.menu("undoAction"));
  ASSERT_EQ(editor.stateName(), "PlaceState");
  EXPECT_TRUE(destSwitch(editor)->isChecked());
  EXPECT_EQ(destStatus(editor), "사용");
  EXPECT_EQ(destCard(editor)->text(), "''");
  ASSERT_NE(shownPlace(editor, 0).dest, nullptr);
  EXPECT_EQ(shownPlace(editor, 0).dest->desc, "상세");
}

TEST(AccompanyScreens, StayTimeKeepsTheValueWhenTheTextIsNoNumber) {
  EditorDriver editor;
  openAccompany(editor);
  editor.dialogs.inputAnswers.push_back("정문");
  editor.listButton("placeList", "addLast");
  editor.clickRow("placeList", 0);
  // Rows run in order, and each expects the value left by the row before: 1.5 is no whole number
  // and keeps 31, while abc and the empty text keep -5. The field is rewritten with the stored
  // number every time, and the history grows only when the stored value changes.
  const struct {
    const char* typed;
    std::int64_t stored;
  } cases[] = {{"0x1F", 31}, {"1.5", 31}, {" 7 ", 7}, {"-5", -5}, {"abc", -5}, {"", -5}, {"0", 0}};
  const auto& history = editor.window->mainCubit().history().undoList();
  for (const auto& c : cases) {
    const auto stepsBefore = history.size();
    const bool changes = shownPlace(editor, 0).staySec != c.stored;
    editor.typeInto("staySecField", c.typed);
    EXPECT_EQ(shownPlace(editor, 0).staySec, c.stored) << c.typed;
    EXPECT_EQ(history.size(), stepsBefore + (changes ? 1 : 0)) << c.typed;
    EXPECT_EQ(editor.fieldText("staySecField"), QString::number(c.stored)) << c.typed;
  }
}

TEST(AccompanyScreens, ReorderingAndDeletingPlacesKeepsTheirPages) {
  EditorDriver editor;
  openAccompany(editor);
  for (const char* name : {"A", "B", "C", "D"}) {
    editor.dialogs.inputAnswers.push_back(name);
    editor.listButton("placeList", "addLast");
  }
  // Gives pages to places A (row 0) and C (row 2), naming each page after its place.
  for (int i : {0, 2}) {
    editor.clickRow("placeList", i);
    editor.dialogs.inputAnswers.push_back("page " + shownPlace(editor, i).name);
    editor.click("destSwitch");
    editor.back();
  }

  // Dragging row 0 to 3 drops A in front of the old row 3, D, so the order becomes B, C, A, D.
  editor.dragRow("placeList", 0, 3);
  EXPECT_EQ(editor.rowLabels("placeList"),
            (QStringList{"'B' (POI: )", "'C' (POI: )", "'A' (POI: )", "'D' (POI: )"}));
  editor.clickRow("placeList", 2);
  EXPECT_EQ(destCard(editor)->text(), "'page A'");
  editor.back();
  editor.clickRow("placeList", 1);
  EXPECT_EQ(destCard(editor)->text(), "'page C'");
  editor.back();

  // Selecting row 0 (B) and answering the confirmation with 0 deletes B only. A keeps its page at
  // its new index 1, and D still has none.
  editor.rowButton("placeList", 0, "toggle");
  editor.dialogs.messageAnswers.push_back(0);  // "예"
  editor.listButton("placeList", "delete");
  EXPECT_EQ(editor.rowLabels("placeList"),
            (QStringList{"'C' (POI: )", "'A' (POI: )", "'D' (POI: )"}));
  ASSERT_NE(shownPlace(editor, 1).dest, nullptr);
  EXPECT_EQ(shownPlace(editor, 1).dest->title, "page A");
  EXPECT_EQ(shownPlace(editor, 2).dest, nullptr);
}

// A screen reader's toggle goes through the same question as a click, and the switch then says
// what the document holds.
TEST(AccompanyScreens, TheSwitchsAccessibleToggleAsksForThePage) {
  EditorDriver editor;
  openAccompany(editor);
  editor.dialogs.inputAnswers.push_back("정문");
  editor.listButton("placeList", "addLast");
  editor.clickRow("placeList", 0);
  ASSERT_EQ(editor.stateName(), "PlaceState");
  // Acts through Qt's accessibility action interface instead of a mouse click.
  const auto toggle = [&] {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(destSwitch(editor));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->actionInterface(), nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  };

  editor.dialogs.inputAnswers.push_back(std::nullopt);
  toggle();
  EXPECT_EQ(editor.dialogs.inputRequests.back().title, "페이지 사용");
  // After a cancelled toggle the accessible state still reports unchecked, matching the document.
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(destSwitch(editor))->state().checked);
  EXPECT_EQ(shownPlace(editor, 0).dest, nullptr);

  editor.dialogs.inputAnswers.push_back("데스크");
  toggle();
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(destSwitch(editor))->state().checked);
  EXPECT_EQ(destStatus(editor), "사용");
  ASSERT_NE(shownPlace(editor, 0).dest, nullptr);
  EXPECT_EQ(shownPlace(editor, 0).dest->title, "데스크");

  // A third toggle removes the page without a dialog.
  toggle();
  EXPECT_EQ(shownPlace(editor, 0).dest, nullptr);
  EXPECT_EQ(destStatus(editor), "사용 안함");
}

// A field's change shows the screen again in place: the list of places, whose entries stayed the
// same, keeps its selection and current row; a change of the list builds it again.
TEST(AccompanyScreens, AFieldChangeKeepsTheUnchangedListAsItWas) {
  EditorDriver editor;
  openAccompany(editor);
  for (const char* name : {"a", "b", "c"}) {
    editor.dialogs.inputAnswers.push_back(name);
    editor.listButton("placeList", "addLast");
  }
  // The row just added comes selected: the selection is made anew.
  editor.listButton("placeList", "clearSelection");
  // After the clear, rows 0 and 2 are picked, so the selection differs from the one an add leaves
  // behind.
  editor.rowButton("placeList", 0, "toggle");
  editor.rowButton("placeList", 2, "toggle");
  ASSERT_EQ(editor.list("placeList")->selected(), (std::vector<int>{0, 2}));

  // Editing the contents' name shows the screen again, but the entries did not change, so the
  // picked rows survive.
  editor.typeInto("nameField", "1층 안내");
  EXPECT_EQ(editor.list("placeList")->selected(), (std::vector<int>{0, 2}));
  EXPECT_EQ(editor.rowLabels("placeList"),
            (QStringList{"'a' (POI: )", "'b' (POI: )", "'c' (POI: )"}));

  editor.dialogs.inputAnswers.push_back("d");
  // Adding a row changes the list, which rebuilds it with only the new row 3 selected.
  editor.listButton("placeList", "addLast");
  EXPECT_EQ(editor.list("placeList")->selected(), (std::vector<int>{3}));
}
