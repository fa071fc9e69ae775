#include "support/editor_driver.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "state/screen.h"

EditorDriver::EditorDriver() { restart(); }

void EditorDriver::restart() {
  window.reset();
  window = std::make_unique<MainWidget>(&dialogs);
  window->mainCubit().setStatusDelayMs(0);
  window->resize(1280, 800);
  window->show();
  QApplication::setActiveWindow(window.get());
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

EditorDriver::~EditorDriver() {
  EXPECT_TRUE(dialogs.allUsed()) << "scripted answers left over";
}

std::string EditorDriver::path(const std::string& name) const {
  return dir.filePath(QString::fromStdString(name)).toStdString();
}

std::string EditorDriver::stateName() const { return window->mainCubit().state()->name(); }

Screen* EditorDriver::screen() const { return window->screen(); }

void EditorDriver::newDocument(const std::string& name) {
  dialogs.saveFileAnswers.push_back(path(name));
  ASSERT_TRUE(menu("newAction"));
  ASSERT_EQ(stateName(), "RootState");
}

bool EditorDriver::menu(const char* actionName) {
  window->commitTyping();
  QMenu* menu = window->menu();
  QAction* action = nullptr;
  for (QAction* entry : menu->actions()) {
    if (entry->objectName() == actionName) action = entry;
  }
  EXPECT_NE(action, nullptr) << actionName;
  if (action == nullptr || !action->isEnabled()) return false;
  action->trigger();
  // The status screens end on a zero timer.
  QTest::qWait(1);
  return true;
}

QWidget* EditorDriver::find(const QString& objectName) const {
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
  edit->selectAll();
  // Typing replaces the selection; Korean cannot go through key clicks.
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
  QTest::keyClick(edit, Qt::Key_Return);
}

QString EditorDriver::fieldText(const QString& fieldName) const {
  QWidget* field = find(fieldName);
  return field == nullptr ? QString() : field->findChild<QLineEdit*>("field")->text();
}

void EditorDriver::click(const QString& objectName) {
  if (QWidget* widget = find(objectName)) QTest::mouseClick(widget, Qt::LeftButton);
}

void EditorDriver::listButton(const QString& listName, const QString& button) {
  QWidget* list = find(listName);
  ASSERT_NE(list, nullptr);
  auto* target = list->findChild<QWidget*>(button);
  ASSERT_NE(target, nullptr) << button.toStdString();
  ASSERT_TRUE(target->isEnabled()) << button.toStdString();
  QTest::mouseClick(target, Qt::LeftButton);
}

QWidget* EditorDriver::row(const QString& listName, int row) const {
  QWidget* list = find(listName);
  QWidget* found = list == nullptr ? nullptr : list->findChild<QWidget*>(QString("row%1").arg(row));
  EXPECT_TRUE(found != nullptr && found->isVisible()) << listName.toStdString() << " row " << row;
  return found;
}

void EditorDriver::rowButton(const QString& listName, int index, const QString& button) {
  QWidget* target = row(listName, index);
  ASSERT_NE(target, nullptr);
  QTest::mouseClick(target->findChild<QWidget*>(button), Qt::LeftButton);
}

void EditorDriver::clickRow(const QString& listName, int index) {
  QWidget* target = row(listName, index);
  ASSERT_NE(target, nullptr);
  // Left of the row's buttons, on the label.
  QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 3, target->height() / 2));
}

void EditorDriver::dragRow(const QString& listName, int from, int to) {
  QWidget* source = row(listName, from);
  ASSERT_NE(source, nullptr);
  QWidget* handle = source->findChild<QWidget*>("move");
  QWidget* area = find(listName);
  const int count = rowLabels(listName).size();
  // The drop point: above row `to`, or below the last row.
  QWidget* anchor = row(listName, std::min(to, count - 1));
  QPoint drop = anchor->mapTo(area, QPoint(anchor->width() / 2, to < count ? 2 : anchor->height() - 2));
  if (to >= count) drop += QPoint(0, anchor->height());
  const QPoint start = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, start);
  QTest::mouseMove(handle, start + QPoint(0, 5));
  QTest::mouseMove(handle, handle->mapFrom(area, drop));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFrom(area, drop));
  // The rows take their new places once the pending layout runs.
  QApplication::processEvents();
}

QStringList EditorDriver::rowLabels(const QString& listName) const {
  QStringList labels;
  QWidget* list = find(listName);
  if (list == nullptr) return labels;
  for (int i = 0;; ++i) {
    auto* rowWidget = list->findChild<QWidget*>(QString("row%1").arg(i));
    if (rowWidget == nullptr || !rowWidget->isVisible()) break;
    labels << rowWidget->findChild<QLabel*>("label")->text();
  }
  return labels;
}

std::string EditorDriver::readFile(const std::string& name) const {
  QFile file(QString::fromStdString(path(name)));
  if (!file.open(QIODevice::ReadOnly)) return "";
  return file.readAll().toStdString();
}
