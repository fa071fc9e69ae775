/*
 * Drives the editor's find panel by keyboard and mouse on the museum example. Typing a query
 * starts a search that runs apart from the test, so the fixture waits for it to settle before
 * checking the count label and the match list. Choosing a match, from the list or with F3 and
 * Shift+F3, switches the editor to the match's state and focuses its field with the match
 * selected. The expected count is cross-checked with tools::findText over the same contents, and
 * the list is shown to follow edits.
 */
#include "ui/find_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "support/editor_driver.h"
#include "tools/find.h"
#include "ui/spot_list.h"
#include "ui/yovo_text.h"

struct FindTest : ::testing::Test {
  FindTest() { editor.open(EXAMPLES_DIR "/museum/contents.txt"); }

  // Looked up by object name on each call, so the helpers always see the window's current widgets.
  FindPanel* panel() const { return editor.window->findChild<FindPanel*>("findPanel"); }
  QLineEdit* field() const { return panel()->findChild<QLineEdit*>("findField"); }
  QString count() const { return panel()->findChild<QLabel*>("findCount")->text(); }
  // Waits until the search of what the field holds has ended.
  void waitForMatches() {
    // All three conditions are needed: the search must be idle, on the field's current text, and
    // on the cubit's current contents. Without them a result for an older query or an older
    // document could be checked.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return !panel()->search().busy() && panel()->search().query() == field()->text() &&
             panel()->search().document() == editor.window->mainCubit().contents();
    }));
  }
  void type(const QString& text) {
    // Sends the whole string as one key event with Key_unknown, so Korean text reaches the field
    // as typed text without per-key input.
    QTest::sendKeyEvent(QTest::Click, field(), Qt::Key_unknown, text, Qt::NoModifier);
  }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
  }
  // The text field with the keyboard, and its selected text.
  std::pair<QString, QString> focusedField() const {
    // Returns the object name of the enclosing YovoTextWidget, not the line edit's own name,
    // together with the selection. It is empty when the focus is not in a line edit inside such a
    // widget.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (edit == nullptr || edit->parentWidget() == nullptr) return {};
    for (QWidget* w = edit; w != nullptr; w = w->parentWidget()) {
      if (qobject_cast<YovoTextWidget*>(w)) return {w->objectName(), edit->selectedText()};
    }
    return {};
  }

  EditorDriver editor;
};

// Ctrl+F, a Korean word, and the matches as a list: a chosen one opens its field with the
// match selected.
TEST_F(FindTest, AKoreanWordIsFoundEverywhereAndAChosenMatchIsSelectedInItsField) {
  QTest::keyClick(editor.window.get(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(panel()->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), field());
  type("안내");
  waitForMatches();
  int expected = 0;
  // Counts the matches independently: the callback counts each match it receives.
  tools::findText(*editor.window->mainCubit().contents(), "안내", [&](const tools::Match&) {
    ++expected;
    return true;
  });
  ASSERT_EQ(expected, 8);
  SpotList* list = panel()->list();
  ASSERT_EQ(list->model()->rowCount(), expected);
  EXPECT_EQ(count(), "8곳");
  // A row shows the matched line, then a second line giving its location as a path separated by ›.
  EXPECT_EQ(list->model()->index(5, 0).data().toString(),
            "관람 안내와 유모차 대여를 도와 드립니다. 운영 시간: 09:00 ~ 18:00\n"
            "동행안내 › 1층 안내 › 안내데스크 › 목적지 페이지 › 상세");

  QTest::keyClick(field(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), list);
  // From row 4, Down moves to row 5, so Return opens the sixth match, which lies in DestState's
  // description field.
  list->setCurrentRow(4);
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  EXPECT_EQ(editor.stateName(), "DestState");
  EXPECT_EQ(focusedField(), std::make_pair(QString("descField"), QString("안내")));

  // An edit that adds one (the TTS had one already): the list follows.
  editor.typeInto("ttsField", "안내 방송을 안내합니다");
  // The typed TTS text adds one more occurrence, so the count goes from 8 to 9 without reopening
  // find.
  waitForMatches();
  EXPECT_EQ(count(), "9곳");

  const QRect first = list->visualRect(list->model()->index(0, 0));
  // A mouse click on the first row opens its match just as Return does.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(editor.stateName(), "AccompanyContentsState");
  EXPECT_EQ(focusedField(), std::make_pair(QString("nameField"), QString("안내")));
}

// F3 and Shift+F3 step through the matches, round the end, without the mouse.
TEST_F(FindTest, F3GoesToTheNextMatchAndShiftF3ToThePrevious) {
  QTest::keyClick(editor.window.get(), Qt::Key_F3);
  ASSERT_EQ(QApplication::focusWidget(), field()) << "nothing found yet: F3 opens find";
  type("DESK");
  waitForMatches();
  // "DESK" finds lower-case "desk", so matching ignores case.
  EXPECT_EQ(count(), "3곳") << "poi desk twice, img/desk.jpg";

  // Three matches in order: poiField in PlaceState, destImageField, then a POI list row in
  // PromoteState. The fourth F3 wraps round to poiField, and Shift+F3 from the first match wraps
  // back to the last one, in PromoteState.
  key(Qt::Key_F3);
  EXPECT_EQ(editor.stateName(), "PlaceState");
  EXPECT_EQ(focusedField(), std::make_pair(QString("poiField"), QString("desk")));
  key(Qt::Key_F3);
  EXPECT_EQ(focusedField(), std::make_pair(QString("destImageField"), QString("desk")));
  key(Qt::Key_F3);
  EXPECT_EQ(editor.stateName(), "PromoteState");
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "listView") << "a POI list's row";
  key(Qt::Key_F3);
  EXPECT_EQ(focusedField(), std::make_pair(QString("poiField"), QString("desk")));
  key(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(editor.stateName(), "PromoteState");

  // Escape closes find; F3 then opens it again.
  field()->setFocus();
  // Escape is pressed with the find field focused.
  key(Qt::Key_Escape);
  EXPECT_FALSE(panel()->isVisible());
  QTest::keyClick(editor.window.get(), Qt::Key_F3);
  EXPECT_TRUE(panel()->isVisible());
}
