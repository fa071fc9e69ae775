/*
 * Implements EditorDriver, which runs the real editor window and acts on it through Qt test
 * events. restart() builds a fresh MainWidget on the shared ScriptedDialogs, with no status delay
 * and a fixed size, and waits until it is exposed. Each action that opens a dialog queues the
 * answer first and then triggers the control that asks for it. menu() waits until the document
 * controller is no longer busy. Controls are looked up by objectName on the shown screen, and the
 * list helpers check the row before passing it to the yovo_list functions.
 */
#include "support/editor_driver.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "contents/accompany_contents.h"
#include "screens/screen_widget.h"
#include "support/yovo_list_driver.h"
#include "ui/yovo_list_view.h"
#include "ui/yovo_list_widget.h"

EditorDriver::EditorDriver() { restart(); }

void EditorDriver::restart() {
  // The old window is destroyed before the new one is made, so at most one window uses the
  // scripted dialogs at a time.
  window.reset();
  window = std::make_unique<MainWidget>(&dialogs);
  window->mainCubit().setStatusDelayMs(0);
  window->resize(1280, 800);
  window->show();
  // The window is made active so that clicks give focus to fields, which typeInto asserts.
  QApplication::setActiveWindow(window.get());
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

EditorDriver::~EditorDriver() { EXPECT_TRUE(dialogs.allUsed()) << "scripted answers left over"; }

std::string EditorDriver::path(const std::string& name) const {
  return dir.filePath(QString::fromStdString(name)).toStdString();
}

std::string EditorDriver::stateName() const { return window->mainCubit().state()->name(); }

ScreenWidget* EditorDriver::screen() const { return window->screen(); }

void EditorDriver::newDocument(const std::string& name) {
  // The answer must be queued before the action runs, because the action asks for the save path
  // while it runs.
  dialogs.saveFileAnswers.push_back(path(name));
  ASSERT_TRUE(menu("newAction"));
  ASSERT_EQ(stateName(), "RootState");
}

void EditorDriver::addAccompany(const std::string& name) {
  dialogs.newContentsAnswers.push_back(std::make_shared<const contents::AccompanyContents>(
      name, "", std::vector<contents::PlacePtr>{}));
  listButton("slotList", "addLast");
}

void EditorDriver::open(const std::string& path) {
  dialogs.openFileAnswers.push_back(path);
  ASSERT_TRUE(menu("openAction"));
  // menu() only waits until the controller is not busy; opening ends when the root state shows,
  // within qWaitFor's default timeout.
  ASSERT_TRUE(QTest::qWaitFor([&] { return stateName() == "RootState"; }));
}

bool EditorDriver::menu(const char* actionName) {
  window->commitTyping();
  QMenu* menu = window->menu();
  QAction* action = nullptr;
  // There is no break, so if several actions share the name, the last one is used.
  for (QAction* entry : menu->actions()) {
    if (entry->objectName() == actionName) action = entry;
  }
  EXPECT_NE(action, nullptr) << actionName;
  // A missing action fails the test; a disabled one only returns false, so a test can check that
  // an action is disabled.
  if (action == nullptr || !action->isEnabled()) return false;
  action->trigger();
  // The status screens end on a timer of no delay.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->mainCubit().isBusy(); }));
  return true;
}

QWidget* EditorDriver::find(const QString& objectName) const {
  // With no shown screen the result is null and the test fails.
  QWidget* found = screen() == nullptr ? nullptr : screen()->findChild<QWidget*>(objectName);
  EXPECT_NE(found, nullptr) << "no " << objectName.toStdString() << " on " << stateName();
  return found;
}

void EditorDriver::typeInto(const QString& fieldName, const QString& text) {
  QWidget* field = find(fieldName);
  if (field == nullptr) return;
  auto* edit = field->findChild<QLineEdit*>("field");
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  ASSERT_TRUE(edit->hasFocus()) << fieldName.toStdString();
  // Selecting all first makes the sent text replace the field's content instead of being added to
  // it.
  edit->selectAll();
  // Typing replaces the selection; Korean cannot go through key clicks.
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
  // Return confirms the typed value, as a user would.
  QTest::keyClick(edit, Qt::Key_Return);
}

QString EditorDriver::fieldText(const QString& fieldName) const {
  QWidget* field = find(fieldName);
  // The field is expected to hold a QLineEdit named "field"; the lookup is not checked for null
  // here.
  return field == nullptr ? QString() : field->findChild<QLineEdit*>("field")->text();
}

std::vector<std::string> EditorDriver::pickFile(const QString& fieldName,
                                                const std::string& answer) {
  dialogs.openFileAnswers.push_back(answer);
  QTest::mouseClick(find(fieldName)->findChild<QWidget*>("findButton"), Qt::LeftButton);
  // The last recorded open-file request is the one that the click just made.
  return dialogs.openFileRequests.back().extensions;
}

void EditorDriver::click(const QString& objectName) {
  if (QWidget* widget = find(objectName)) QTest::mouseClick(widget, Qt::LeftButton);
}

void EditorDriver::listButton(const QString& listName, const QString& button) {
  QWidget* list = find(listName);
  ASSERT_NE(list, nullptr);
  auto* target = list->findChild<QWidget*>(button);
  ASSERT_NE(target, nullptr) << button.toStdString();
  // A disabled button fails the test instead of being clicked without effect.
  ASSERT_TRUE(target->isEnabled()) << button.toStdString();
  QTest::mouseClick(target, Qt::LeftButton);
}

YovoListWidget* EditorDriver::list(const QString& listName) const {
  return find<YovoListWidget>(listName);
}

YovoListWidget* EditorDriver::listWithRow(const QString& listName, int index) const {
  YovoListWidget* target = list(listName);
  // A valid row satisfies 0 <= index < rowCount; for 3 rows, index 3 fails.
  const bool has = target != nullptr && index >= 0 && index < target->view()->model()->rowCount();
  EXPECT_TRUE(has) << listName.toStdString() << " row " << index;
  return has ? target : nullptr;
}

void EditorDriver::rowButton(const QString& listName, int index, const QString& button) {
  if (auto* target = listWithRow(listName, index))
    yovo_list::click(target, index, yovo_list::buttonNamed(button));
}

void EditorDriver::clickRow(const QString& listName, int index) {
  if (auto* target = listWithRow(listName, index)) yovo_list::click(target, index);
}

void EditorDriver::dragRow(const QString& listName, int from, int to) {
  // Only the source row is checked, because `to` may equal the row count, which means a drop after
  // the last row.
  auto* target = listWithRow(listName, from);
  if (target == nullptr) return;
  yovo_list::drag(target, from, to);
  // The rows take their new places once the pending layout runs.
  QApplication::processEvents();
}

QStringList EditorDriver::rowLabels(const QString& listName) const {
  YovoListWidget* target = list(listName);
  return target == nullptr ? QStringList() : yovo_list::labels(target);
}

std::string EditorDriver::readFile(const std::string& name) const {
  QFile file(QString::fromStdString(path(name)));
  // A missing or unreadable file gives an empty string.
  if (!file.open(QIODevice::ReadOnly)) return "";
  return file.readAll().toStdString();
}
