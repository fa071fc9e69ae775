#pragma once

#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "main_widget.h"
#include "support/scripted_dialogs.h"

// Readable test failures for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

class YovoListWidget;
class ScreenWidget;

// Drives the whole editor window as a user would, with scripted dialogs, status screens without
// delay and a temporary folder for files. Controls are found by objectName on the shown screen.
class EditorDriver {
 public:
  EditorDriver();
  ~EditorDriver();

  // Replaces the window by a new one, as if the program had ended without any close check (a
  // crash) and started again.
  void restart();

  ScriptedDialogs dialogs;
  QTemporaryDir dir;
  std::unique_ptr<MainWidget> window;

  // A full path in the temporary folder.
  std::string path(const std::string& name) const;
  // The shown screen's state class name ("RootState").
  std::string stateName() const;
  ScreenWidget* screen() const;

  // "새로 만들기" with the save dialog answering `name` in the temporary folder.
  void newDocument(const std::string& name = "contents.txt");
  // Adds an accompany contents named `name` with no places at the end of the home screen's list,
  // through "+" and the new-contents dialog.
  void addAccompany(const std::string& name = "");
  // "불러오기" with the open dialog answering `path`, until the home screen shows it.
  void open(const std::string& path);
  // Triggers a menu entry by its objectName ("saveAction", "undoAction", ...); false when disabled.
  bool menu(const char* actionName);

  // A control of the shown screen; fails the test when it is missing.
  QWidget* find(const QString& objectName) const;
  template <class T>
  T* find(const QString& objectName) const {
    return qobject_cast<T*>(find(objectName));
  }

  // Clicks into the text field `fieldName` (a YovoTextWidget), replaces its text and presses
  // Enter, as a user types a new value.
  void typeInto(const QString& fieldName, const QString& text);
  // The text that the field shows.
  QString fieldText(const QString& fieldName) const;
  // Picks `answer` with the find button of a file field; the extensions that the dialog offered.
  std::vector<std::string> pickFile(const QString& fieldName, const std::string& answer);
  void click(const QString& objectName);
  void back() { click("backButton"); }

  // List editor `listName` of the shown screen: a toolbar button ("addLast", "addFirst",
  // "toggleAll", "selectAll", "clearSelection", "delete"), a row's button ("addAfter", "toggle",
  // "move") or the row itself.
  YovoListWidget* list(const QString& listName) const;
  void listButton(const QString& listName, const QString& button);
  void rowButton(const QString& listName, int row, const QString& button);
  void clickRow(const QString& listName, int row);
  // Drags row `from` by its handle to the drop position `to` (0 to the number of rows).
  void dragRow(const QString& listName, int from, int to);
  // The labels of the list's rows, in order.
  QStringList rowLabels(const QString& listName) const;

  // Entries of the undo history, the first state included.
  std::size_t undoSteps() const { return window->mainCubit().history().undoList().size(); }

  // The bytes of a file in the temporary folder ("" when missing).
  std::string readFile(const std::string& name) const;

 private:
  // The list `listName` when it has row `index`; fails the test otherwise.
  YovoListWidget* listWithRow(const QString& listName, int index) const;
};
