#pragma once

#include <QPointer>
#include <QThread>
#include <QWidget>
#include <memory>

#include "cubit/main_cubit.h"
#include "screens/screen_widget.h"
#include "tools/bundle.h"
#include "tools/document_values.h"
#include "ui/yovo_list_widget.h"

class QAction;
class QLabel;
class Recovery;
class QMenu;
class QSplitter;
class QToolButton;
class QVBoxLayout;
class FindPanel;
class ProblemsPanel;
class ProblemsWatch;

// Sizes the menu's entries so that the whole menu is at most `height` high where it can be.
void fitMenuToHeight(QMenu& menu, int height);

// The one window: the screen of the published state inside a 20-pixel margin, and the floating
// menu button above every screen.
class MainWidget : public QWidget {
  Q_OBJECT

 public:
  // `dialogs` null: the window's own dialogs. Tests pass scripted ones.
  explicit MainWidget(Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
  ~MainWidget() override;

  // The least height at which every screen and dialog keeps its controls whole; the least width
  // follows from the screen's and the open panels' own.
  static constexpr int kMinimumHeight = 480;
  // The screen never gets narrower beside a panel: its top bar stays whole, its body scrolls.
  static constexpr int kEditorMinimumWidth = 520;

  MainCubit& mainCubit() { return *mainCubit_; }
  Dialogs& dialogs() { return *dialogs_; }
  // The application's version text for the menu; "" until known.
  const QString& appVersion() const { return appVersion_; }
  // The shown screen (nullptr for a state without one).
  ScreenWidget* screen() const { return screen_; }

  // The menu, its entries' texts and enabling brought up to date. Entries run their command when
  // triggered.
  QMenu* menu();
  // Hands back the text of a focused field, so that a command never loses what was typed.
  void commitTyping();
  // Keeps a copy of unsaved work in `folder` (the application's data folder; tests give a
  // temporary one), for the next start after a crash.
  void enableRecovery(const QString& folder);
  Recovery* recovery() const { return recovery_.get(); }
  // At start: offers back the work that an ended editor left unsaved. True when it was restored.
  bool offerRecovery();
  // Looks again for the media files that the shown screen and the problems list name.
  void recheckMedia();
  // Shows the screen of `spot` with the keyboard on its field, `length` characters from `start`
  // selected (none for -1), or on its row. False when the document has no such place (any
  // more) or a status screen is shown.
  bool showSpot(const tools::Spot& spot, int start = -1, int length = 0);
  ProblemsWatch& problemsWatch() { return *problemsWatch_; }
  // True while a bundle is being written.
  bool isBundling() const { return bundling_ != nullptr; }
  // Ends the program on SIGTERM, SIGINT and SIGHUP (exit code 128 + the signal's number), after
  // writing the recovery copy with whatever was typed.
  void endOnSignals();
  // The close check, with typed text handed back first; true when the program may end.
  bool approveEnd();
  // Puts the unsaved work, typed text included, into the recovery copy at once: the program is
  // about to end without a close check.
  void keepWork();

 signals:
  // "종료" passed the close check (any save it made is written): the program ends with 0.
  void exitApproved();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void showState(const StatePtr& state);
  void dropScreen(QPointer<ScreenWidget>& screen);
  // Puts the focus where the keyboard goes on in a screen just shown.
  void focusNewScreen();
  // Fields of the shown screen tell the recovery copy when text is typed.
  void followTyping();
  // The open file's name and folder, and whether it has unsaved changes.
  void showDocumentInTitle();
  void createActions();
  void createMenu();
  // Texts and enabling of the commands, for the menu and the shortcuts alike.
  void updateActions();
  void openMenu();
  void exitApp();
  // "점검": the problems list beside the screen, with the keyboard in it.
  void fillProblems();
  void showProblems();
  // F3 and Shift+F3: the next or previous match of find, or find itself while there is none.
  void findStep(int step);
  // "내보내기": the bundle for the device, into a folder that the operator picks. The copying
  // runs beside the window; its report comes in a message when it is done.
  void exportBundle();
  void showBundleReport(const QString& folder, const tools::BundleReport& report);
  void placeMenuButton();
  // A message over the top of the window that blocks nothing; a click hides it. `hideAfterMs`
  // 0 keeps it until then.
  void showNotice(const QString& text, int hideAfterMs);

  std::unique_ptr<Dialogs> ownDialogs_;
  Dialogs* dialogs_;
  std::unique_ptr<MainCubit> mainCubit_;
  std::unique_ptr<Recovery> recovery_;  // goes before the controller that it watches
  std::unique_ptr<ProblemsWatch> problemsWatch_;
  QString appVersion_;
  QSplitter* splitter_;
  QSplitter* panels_;  // the problems list and find, one above the other
  QVBoxLayout* host_;
  ProblemsPanel* problemsPanel_;
  FindPanel* findPanel_;
  QPointer<ScreenWidget> screen_;
  QPointer<ScreenWidget> covered_;
  // Where each list stood when one of its rows was opened, by the list's screen location.
  OpenedRows openedRows_;           // the screen under a status screen, shown again after it
  QPointer<QWidget> coveredFocus_;  // where the keyboard was on it
  // The screens shown at the last two presses of a mouse button.
  QPointer<ScreenWidget> firstPressScreen_;
  QPointer<ScreenWidget> lastPressScreen_;
  bool dropRelease_ = false;  // the release that ends a double click that was dropped
  QToolButton* menuButton_;
  QLabel* notice_;
  QMenu* menu_;
  QAction* versionAction_;
  QAction* newAction_;
  QAction* openAction_;
  QAction* saveAction_;
  QAction* saveAsAction_;
  QAction* undoAction_;
  QAction* redoAction_;
  QAction* exitAction_;
  QAction* problemsAction_;
  QAction* findAction_;
  QAction* findNextAction_;
  QAction* findPreviousAction_;
  QAction* bundleAction_;
  QPointer<QThread> bundling_;  // the bundle being written
};
