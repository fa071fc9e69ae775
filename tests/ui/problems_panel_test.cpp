#include "ui/problems_panel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "contents/accompany_contents.h"
#include "support/editor_driver.h"
#include "support/test_data.h"
#include "tools/document_values.h"
#include "tools/problems_watch.h"
#include "ui/spot_list.h"
#include "ui/yovo_list_view.h"
#include "ui/yovo_list_widget.h"
#include "ui/yovo_text.h"

namespace {

// The window becomes active again, as when the operator comes back from another program.
void activate(MainWidget& window) {
  QEvent event(QEvent::ActivationChange);
  QApplication::sendEvent(&window, &event);
  QCoreApplication::processEvents();
}

QAction* menuEntry(MainWidget& window, const char* name) {
  for (QAction* action : window.menu()->actions())
    if (action->objectName() == name) return action;
  return nullptr;
}

// Waits until the problems of the document of the moment are counted in the menu.
QString problemsEntry(MainWidget& window) {
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return !window.problemsWatch().busy() &&
           window.problemsWatch().checked() == window.mainCubit().contents();
  }));
  return menuEntry(window, "problemsAction")->text();
}

// The text field or list of the shown screen that has the keyboard.
QWidget* focusedControl() {
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<YovoTextWidget*>(w) || qobject_cast<YovoListWidget*>(w)) return w;
  }
  return nullptr;
}

}  // namespace

TEST(ProblemsList, TheMenuCountsProblemsAfterTheFileCommandsAndFollowsDocumentAndDisk) {
  EditorDriver editor;
  MainWidget& window = *editor.window;
  const QList<QAction*> entries = window.menu()->actions();
  ASSERT_GT(entries.size(), 14);
  EXPECT_TRUE(entries[13]->isSeparator());
  EXPECT_EQ(entries[14]->objectName(), "problemsAction");
  EXPECT_FALSE(entries[14]->isEnabled()) << "no document yet";
  EXPECT_EQ(entries[14]->shortcut(), QKeySequence(Qt::Key_F8));

  editor.newDocument();
  EXPECT_EQ(problemsEntry(window), "점검 (0)");
  QTest::keyClick(&window, Qt::Key_F8);
  auto* panel = window.findChild<ProblemsPanel*>("problemsPanel");
  EXPECT_TRUE(panel->findChild<QLabel*>("noProblems")->isVisible());
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "closePanel");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(menuEntry(window, "problemsAction")->isEnabled());
  editor.typeInto("logoField", "a.png");
  EXPECT_EQ(problemsEntry(window), "점검 (1)") << "a.png is missing";

  // Copied in meanwhile: coming back to the window finds it.
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::white);
  ASSERT_TRUE(image.save(QString::fromStdString(editor.path("a.png"))));
  activate(window);
  EXPECT_EQ(problemsEntry(window), "점검 (0)");

  editor.typeInto("logoField", "a.mp4");
  EXPECT_EQ(problemsEntry(window), "점검 (2)") << "a movie, and missing";
  ASSERT_TRUE(editor.menu("undoAction"));
  EXPECT_EQ(problemsEntry(window), "점검 (0)");
}

// F8, then the keys alone: the panel lists the example's problems; Enter on one puts the keyboard
// in its field, and a click on another on its row.
TEST(ProblemsList, AChosenProblemOpensItsScreenWithTheKeyboardOnIt) {
  EditorDriver editor;
  MainWidget& window = *editor.window;
  editor.open(EXAMPLES_DIR "/problems/contents.txt");
  EXPECT_EQ(problemsEntry(window), "점검 (13)");
  QTest::keyClick(&window, Qt::Key_F8);
  auto* panel = window.findChild<ProblemsPanel*>("problemsPanel");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->findChild<QLabel*>("panelTitle")->text(), "점검 (13)");
  SpotList* list = panel->list();
  ASSERT_EQ(QApplication::focusWidget(), list);
  EXPECT_EQ(list->currentIndex().row(), 0);
  EXPECT_EQ(list->model()->index(2, 0).data().toString(),
            "필수 항목이 비어 있습니다\n동행안내 › 컨텐츠 1 › 안내데스크 › POI");

  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(editor.stateName(), "PlaceState");
  EXPECT_EQ(focusedControl(), editor.find("poiField"));
  EXPECT_TRUE(panel->isVisible()) << "the list stays for the next problem";

  const QRect row = list->visualRect(list->model()->index(11, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(editor.stateName(), "StandByState");
  auto* movies = editor.list("movieList");
  EXPECT_EQ(focusedControl(), movies);
  EXPECT_EQ(movies->view()->currentIndex().row(), 1);

  // Fixed on its screen: the list follows at once, and its place stays.
  editor.back();
  editor.typeInto("logoField", "img/logo.png");
  EXPECT_EQ(problemsEntry(window), "점검 (12)");
  EXPECT_EQ(panel->findChild<QLabel*>("panelTitle")->text(), "점검 (12)");
  EXPECT_EQ(list->currentIndex().row(), 11);

  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(panel->isVisible());
}

TEST(ProblemsList, ARowKeepsItsVerbAndHoldsTheWholeMessageInTooltipAndDescription) {
  EditorDriver editor;
  MainWidget& window = *editor.window;
  editor.newDocument();
  // A name that would split the row and turn what follows it.
  editor.dialogs.newContentsAnswers.push_back(std::make_shared<const contents::AccompanyContents>(
      "1층\n안내\u202e", "/media/usb/nursing.png", std::vector<contents::PlacePtr>{}));
  editor.listButton("slotList", "addLast");
  EXPECT_EQ(problemsEntry(window), "점검 (1)");
  QTest::keyClick(&window, Qt::Key_F8);
  SpotList* list = window.findChild<ProblemsPanel*>("problemsPanel")->list();
  const QModelIndex row = list->model()->index(0, 0);
  const QString message =
      "컨텐츠 파일의 폴더를 기준으로 한 경로가 아닙니다: /media/usb/nursing.png";
  EXPECT_EQ(row.data().toString(), message + "\n동행안내 › 1층\\n안내<U+202E> › 아이콘");

  // As narrow as the panel may be, the reason stays whole.
  const int narrow = list->fontMetrics().horizontalAdvance(message) * 3 / 4;
  EXPECT_TRUE(
      list->fontMetrics().elidedText(message, list->textElideMode(), narrow).contains("아닙니다"));
  EXPECT_EQ(row.data(Qt::ToolTipRole).toString(),
            message + "\nslot_list[0].accompany_contents.icon");
  QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(list)->child(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->text(QAccessible::Description).startsWith(message));
}

// Every value of a document leads to the screen that shows it, and there to its field, by the
// caption that the problems list and find name it by, or to its row.
TEST(ProblemsList, EveryValueLeadsToItsFieldOrRow) {
  EditorDriver editor;
  QFile file(QString::fromStdString(editor.path("full.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(readTestData("full.txt")));
  file.close();
  editor.open(editor.path("full.txt"));
  MainWidget& window = *editor.window;
  std::vector<tools::Spot> spots;
  tools::forEachValue(*window.mainCubit().contents(), [&](const tools::Value& value) {
    spots.push_back(value.spot);
    return true;
  });
  for (const tools::Spot& spot : spots) {
    SCOPED_TRACE(tools::jsonPath(spot));
    ASSERT_TRUE(window.showSpot(spot, 0, 1));
    QWidget* control = focusedControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->objectName(), spot.field->control);
    const QString label = spot.field->label;
    if (auto* list = qobject_cast<YovoListWidget*>(control)) {
      EXPECT_EQ(list->findChild<QLabel*>("title")->text(), label + " 목록:");
      EXPECT_EQ(list->view()->currentIndex().row(), spot.row);
    } else {
      EXPECT_EQ(control->findChild<QLabel*>("caption")->text(), label + ":");
      auto* edit = control->findChild<QLineEdit*>("field");
      EXPECT_EQ(edit->selectionStart(), edit->text().isEmpty() ? -1 : 0);
    }
  }
  EXPECT_FALSE(window.showSpot(tools::Spot{{Screen::Place, 1, 0}})) << "slot 1 holds no places";
}
