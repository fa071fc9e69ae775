#include "main_widget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>

#include "contents/utf8.h"
#include "cubit/recovery.h"
#include "platform/desktop.h"
#include "platform/end_signals.h"
#include "screens/record_screen.h"
#include "screens/screen_widget.h"
#include "screens/status_screens.h"
#include "tools/problems_watch.h"
#include "ui/accessible_roles.h"
#include "ui/editor_style.h"
#include "ui/find_panel.h"
#include "ui/modal_panel.h"
#include "ui/problems_panel.h"
#include "ui/spot_list.h"
#include "ui/widget_dialogs.h"
#include "ui/yovo_list_view.h"
#include "ui/yovo_list_widget.h"
#include "ui/yovo_text.h"

namespace {

// The window title's name of the program, the one the desktop shows; it ends each title, so the
// desktop does not add it a second time.
const QString kAppName = QStringLiteral("컨텐츠 편집기");

constexpr int kMenuButtonSize = 50;
constexpr int kMenuButtonGap = 12;

// The one local file that a drag carries; "" for anything else.
QString droppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Three lines, the usual sign of a menu.
QIcon menuIcon() {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  for (int y : {6, 12, 18}) painter.drawLine(4, y, 20, y);
  return QIcon(pixmap);
}

}  // namespace

MainWidget::MainWidget(Dialogs* dialogs, QWidget* parent) : QWidget(parent) {
  installAccessibleRoles();
  setObjectName("mainWidget");
  setWindowTitle(kAppName);
  if (dialogs == nullptr) {
    ownDialogs_ = std::make_unique<WidgetDialogs>(this);
    dialogs = ownDialogs_.get();
  }
  dialogs_ = dialogs;
  mainCubit_ = std::make_unique<MainCubit>(*dialogs_);
  problemsWatch_ = std::make_unique<ProblemsWatch>(*mainCubit_);
  appVersion_ = QString::fromStdString(desktop::appVersion());

  // The editor's looks cover everything inside the window, its menu and hover help included.
  setStyleSheet(editorStyleSheet());

  setMinimumHeight(kMinimumHeight);
  // The screen, and beside it the tools' panels while they are open, in a splitter that the
  // operator drags. The band at the bottom keeps every screen and panel clear of the menu button.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, kMenuButtonSize + 2 * kMenuButtonGap);
  splitter_ = new QSplitter(this);
  splitter_->setObjectName("panelSplitter");
  splitter_->setChildrenCollapsible(false);
  layout->addWidget(splitter_);
  auto* editor = new QWidget(splitter_);
  editor->setObjectName("editorPane");
  editor->setMinimumWidth(kEditorMinimumWidth);
  host_ = new QVBoxLayout(editor);
  host_->setContentsMargins(0, 0, 0, 0);
  panels_ = new QSplitter(Qt::Vertical, splitter_);
  panels_->setObjectName("panelPane");
  panels_->setChildrenCollapsible(false);
  panels_->hide();
  splitter_->addWidget(editor);
  splitter_->addWidget(panels_);
  // A wider window widens the screen; the panels keep the width they were given.
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  problemsPanel_ = new ProblemsPanel(this);
  problemsPanel_->hide();
  panels_->addWidget(problemsPanel_);
  findPanel_ = new FindPanel(*mainCubit_, this);
  findPanel_->hide();
  panels_->addWidget(findPanel_);
  problemsPanel_->installEventFilter(this);
  findPanel_->installEventFilter(this);

  menuButton_ = new QToolButton(this);
  menuButton_->setObjectName("menuButton");
  menuButton_->setFixedSize(kMenuButtonSize, kMenuButtonSize);
  menuButton_->setIcon(menuIcon());
  menuButton_->setIconSize(QSize(24, 24));
  menuButton_->setToolTip("메뉴");
  menuButton_->setAccessibleName("메뉴");
  connect(menuButton_, &QToolButton::clicked, this, &MainWidget::openMenu);
  setAcceptDrops(true);

  notice_ = new QLabel(this);
  notice_->setObjectName("notice");
  notice_->setWordWrap(true);
  notice_->setToolTip("클릭하면 닫힙니다");
  notice_->installEventFilter(this);
  notice_->hide();

  createActions();
  createMenu();
  connect(mainCubit_.get(), &MainCubit::documentChanged, this, &MainWidget::showDocumentInTitle);
  connect(mainCubit_.get(), &MainCubit::historyChanged, this, [this] {
    setWindowModified(mainCubit_->isDirty());
    updateActions();
  });
  connect(mainCubit_.get(), &MainCubit::stateChanged, this, &MainWidget::showState);
  connect(problemsWatch_.get(), &ProblemsWatch::changed, this, [this] {
    // A hidden list is filled when it opens: with thousands of problems, filling it would cost
    // every edit its time.
    if (problemsPanel_->isVisible()) fillProblems();
    updateActions();
  });
  connect(problemsPanel_, &ProblemsPanel::chosen, this, [this](const tools::Spot& spot) {
    // The list may still be that of a document before an edit: a gone place shows nothing.
    showSpot(spot);
  });
  connect(problemsPanel_, &SidePanel::closed, this, [this] { setFocus(Qt::OtherFocusReason); });
  connect(findPanel_, &FindPanel::chosen, this,
          [this](const tools::Match& match) { showSpot(match.spot, match.start, match.length); });
  connect(findPanel_, &SidePanel::closed, this, [this] { setFocus(Qt::OtherFocusReason); });
  showState(mainCubit_->state());
}

MainWidget::~MainWidget() {
  // A bundle cut short has no content file: it stops after the file it is copying.
  if (bundling_ != nullptr) {
    bundling_->requestInterruption();
    bundling_->wait();
  }
  // Screens refer to the controller; they go first.
  delete screen_;
  delete covered_;
}

void MainWidget::enableRecovery(const QString& folder) {
  recovery_ = std::make_unique<Recovery>(*mainCubit_, folder);
  // The copy holds what the operator sees, typed text included.
  recovery_->setPendingDocument([this] { return mainCubit_->tryEdit([this] { commitTyping(); }); });
  connect(recovery_.get(), &Recovery::copyFailed, this, [this](const QString& reason) {
    showNotice("복구용 사본을 저장할 수 없습니다: " + reason +
                   "\n프로그램이 비정상 종료되면 저장하지 않은 작업을 잃을 수 있습니다.",
               0);
  });
  connect(recovery_.get(), &Recovery::copyWorks, this,
          [this] { showNotice("복구용 사본을 다시 저장할 수 있습니다.", 5000); });
  if (screen_ != nullptr) followTyping();
}

void MainWidget::followTyping() {
  if (!recovery_ || screen_ == nullptr) return;
  for (auto* field : screen_->findChildren<YovoTextWidget*>()) {
    connect(field, &YovoTextWidget::typing, recovery_.get(), &Recovery::typed,
            Qt::UniqueConnection);
  }
}

void MainWidget::endOnSignals() {
  auto* endSignals = new EndSignals(this);
  connect(endSignals, &EndSignals::received, this, [this](int signalNumber) {
    keepWork();
    QApplication::exit(128 + signalNumber);
  });
}

void MainWidget::keepWork() {
  if (recovery_) recovery_->writeNow();
}

void MainWidget::showNotice(const QString& text, int hideAfterMs) {
  notice_->setText(text);
  notice_->setAccessibleName(text);
  const int width = std::min(720, this->width() - 40);
  notice_->setFixedWidth(width);
  notice_->adjustSize();
  notice_->move((this->width() - width) / 2, 12);
  notice_->show();
  notice_->raise();
  if (hideAfterMs > 0) {
    QTimer::singleShot(hideAfterMs, notice_, [notice = notice_, text] {
      if (notice->text() == text) notice->hide();
    });
  }
}

bool MainWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == notice_ && event->type() == QEvent::MouseButtonRelease) notice_->hide();
  // The panels' side of the splitter is there while one of them is open.
  if ((watched == problemsPanel_ || watched == findPanel_) &&
      (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
    panels_->setVisible(!problemsPanel_->isHidden() || !findPanel_->isHidden());
  }
  if (watched != windowHandle()) return QWidget::eventFilter(watched, event);
  // The first click of a double click may have changed the screen: the second half would land
  // on whatever stands there now, which the operator never meant to click. Seen here, before the
  // widgets, since a widget under the pointer takes the focus on a double click.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      firstPressScreen_ = std::exchange(lastPressScreen_, screen_);
      break;
    case QEvent::MouseButtonDblClick:
      // Its own press came last; the first click's came before.
      if (firstPressScreen_ != screen_) {
        dropRelease_ = true;
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (std::exchange(dropRelease_, false)) return true;
      break;
    default:
      break;
  }
  return false;
}

void MainWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
}

bool MainWidget::offerRecovery() { return recovery_ && recovery_->offer(); }

void MainWidget::showState(const StatePtr& state) {
  qDebug().noquote() << QString("mainState: %1").arg(state->name());
  // Saving and opening turn the file commands off while their status screen is up.
  updateActions();
  const QString stateClass = state->name();
  if (screen_ != nullptr && screen_->property("stateClass") == stateClass) {
    screen_->rebuild(state);
    followTyping();
    return;
  }
  // The status screens of open and save lie over the screen that was shown, which waits hidden:
  // coming back to it after a save costs nothing, however long its lists.
  const bool status =
      typeid(*state) == typeid(LoadingState) || typeid(*state) == typeid(SavingState);
  if (status && screen_ != nullptr && covered_ == nullptr) {
    covered_ = screen_;
    QWidget* focus = QApplication::focusWidget();
    coveredFocus_ = covered_->isAncestorOf(focus) ? focus : nullptr;
    covered_->hide();
    screen_ = nullptr;
  }
  // The screen that goes is hidden once the new one has the focus: hidden first, it would hand
  // the focus on to the menu button, which screen readers would announce on the way.
  QPointer<ScreenWidget> leaving = std::exchange(screen_, nullptr);
  const auto dropLeaving = qScopeGuard([this, &leaving] { dropScreen(leaving); });
  if (!status && covered_ != nullptr) {
    if (covered_->property("stateClass") == stateClass) {
      screen_ = covered_;
      covered_ = nullptr;
      screen_->show();
      screen_->rebuild(state);
      followTyping();
      if (coveredFocus_ != nullptr)
        std::exchange(coveredFocus_, nullptr)->setFocus(Qt::OtherFocusReason);
      menuButton_->raise();
      return;
    }
    dropScreen(covered_);
  }
  if (const auto* edit = dynamic_cast<const EditState*>(state.get())) {
    screen_ = makeRecordScreen(edit->at.screen, *mainCubit_, *dialogs_, openedRows_, this);
  } else {
    screen_ = makeStatusScreen(*state, this);
  }
  if (screen_ == nullptr) return;  // unknown class: empty content
  screen_->setProperty("stateClass", QString(state->name()));
  host_->addWidget(screen_);
  screen_->rebuild(state);
  screen_->show();
  followTyping();
  focusNewScreen();
  menuButton_->raise();
  notice_->raise();
}

void MainWidget::focusNewScreen() {
  // Back from an item: the row that was open. Otherwise the first field, else the first list.
  QWidget* target = nullptr;
  const auto lists = screen_->findChildren<YovoListWidget*>();
  for (YovoListWidget* list : lists) {
    if (list->takeFocusBack()) target = list->view();
  }
  if (target == nullptr) {
    if (auto* field = screen_->findChild<YovoTextWidget*>()) target = field;
  }
  if (target == nullptr && !lists.isEmpty()) target = lists.front()->view();
  if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
}

void MainWidget::dropScreen(QPointer<ScreenWidget>& screen) {
  if (screen == nullptr) return;
  // The screen may be the one whose handler published the new state: delete it later.
  screen->hide();
  host_->removeWidget(screen);
  screen->deleteLater();
  screen = nullptr;
}

void MainWidget::showDocumentInTitle() {
  const std::string& path = mainCubit_->path();
  if (path.empty()) {
    setWindowTitle(kAppName);
  } else {
    const QFileInfo file(QString::fromStdString(path));
    const auto shown = [](const QString& text) {
      return QString::fromStdString(utf8::shown(text.toStdString()));
    };
    // "[*]" shows the unsaved-changes mark where the desktop puts it.
    setWindowTitle(QString("%1[*] (%2) - %3")
                       .arg(shown(file.fileName()),
                            shown(QDir::toNativeSeparators(file.absolutePath())), kAppName));
  }
  setWindowModified(mainCubit_->isDirty());
}

void MainWidget::commitTyping() { YovoTextWidget::commitFocused(this); }

void MainWidget::recheckMedia() {
  for (auto* field : findChildren<YovoTextWidget*>()) field->recheckMedia();
  for (auto* list : findChildren<YovoListWidget*>()) list->recheckMedia();
  problemsWatch_->recheck();
}

bool MainWidget::showSpot(const tools::Spot& spot, int start, int length) {
  commitTyping();
  const contents::ContentsPtr& document = mainCubit_->contents();
  if (mainCubit_->isBusy() || !tools::exists(*document, spot)) return false;
  mainCubit_->update(std::make_shared<EditState>(mainCubit_->path(), spot));
  if (screen_ == nullptr || spot.field == nullptr) return true;
  QWidget* control = screen_->findChild<QWidget*>(spot.field->control);
  QWidget* focused = nullptr;
  if (auto* field = qobject_cast<YovoTextWidget*>(control)) {
    field->focusText(start, length);
    focused = field;
  } else if (auto* list = qobject_cast<YovoListWidget*>(control)) {
    list->showRow(spot.row);
    focused = list;
  }
  if (focused == nullptr) return true;
  // Into view, once the new screen has its size.
  const auto reveal = [focused = QPointer<QWidget>(focused)] {
    if (focused == nullptr) return;
    for (QWidget* w = focused->parentWidget(); w != nullptr; w = w->parentWidget()) {
      if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(focused, 0, 20);
    }
  };
  reveal();
  QTimer::singleShot(0, focused, reveal);
  return true;
}

void MainWidget::fillProblems() {
  problemsPanel_->setProblems(problemsWatch_->checked(), problemsWatch_->problems());
}

void MainWidget::showProblems() {
  if (!problemsPanel_->isVisible()) fillProblems();
  problemsPanel_->show();
  SpotList* list = problemsPanel_->list();
  if (!list->currentIndex().isValid()) list->setCurrentRow(0);
  // Without problems there is no list: the keyboard waits on the close button beside "문제가
  // 없습니다.", where Escape closes the panel too.
  QWidget* focus = list->isVisibleTo(problemsPanel_)
                       ? static_cast<QWidget*>(list)
                       : problemsPanel_->findChild<QWidget*>("closePanel");
  focus->setFocus(Qt::ShortcutFocusReason);
}

void MainWidget::createActions() {
  QStyle* style = this->style();
  auto make = [&](const char* name, QStyle::StandardPixmap icon, QKeySequence::StandardKey key,
                  std::function<void()> command) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    if (icon != QStyle::SP_CustomBase) action->setIcon(style->standardIcon(icon));
    if (key != QKeySequence::UnknownKey) {
      // Window-wide, shown in the menu. A focused text field still takes its own undo and redo
      // keys first, and an open dialog blocks them all.
      action->setShortcuts(key);
      // Some platforms name no key for "save as"; the common one then.
      if (action->shortcuts().isEmpty() && key == QKeySequence::SaveAs) {
        action->setShortcut(QKeySequence("Ctrl+Shift+S"));
      }
      action->setShortcutVisibleInContextMenu(true);
      addAction(action);
    }
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
      // Typed text reaches the document before any command works on it.
      commitTyping();
      command();
    });
    return action;
  };
  versionAction_ = make("versionAction", QStyle::SP_CustomBase, QKeySequence::UnknownKey,
                        [] { desktop::openUrl(desktop::downloadUrl()); });
  newAction_ = make("newAction", QStyle::SP_FileIcon, QKeySequence::New,
                    [this] { mainCubit_->clearContents(); });
  openAction_ = make("openAction", QStyle::SP_DialogOpenButton, QKeySequence::Open,
                     [this] { mainCubit_->loadContents(); });
  saveAction_ = make("saveAction", QStyle::SP_DialogSaveButton, QKeySequence::Save,
                     [this] { mainCubit_->saveContents(); });
  saveAsAction_ = make("saveAsAction", QStyle::SP_DriveHDIcon, QKeySequence::SaveAs,
                       [this] { mainCubit_->saveAsContents(); });
  undoAction_ =
      make("undoAction", QStyle::SP_ArrowBack, QKeySequence::Undo, [this] { mainCubit_->undo(); });
  redoAction_ = make("redoAction", QStyle::SP_ArrowForward, QKeySequence::Redo,
                     [this] { mainCubit_->redo(); });
  exitAction_ =
      make("exitAction", QStyle::SP_DialogCloseButton, QKeySequence::Quit, [this] { exitApp(); });
  problemsAction_ = make("problemsAction", QStyle::SP_MessageBoxWarning, QKeySequence::UnknownKey,
                         [this] { showProblems(); });
  findAction_ = make("findAction", QStyle::SP_FileDialogContentsView, QKeySequence::Find,
                     [this] { findPanel_->open(); });
  findNextAction_ = make("findNextAction", QStyle::SP_CustomBase, QKeySequence::UnknownKey,
                         [this] { findStep(1); });
  findNextAction_->setShortcut(Qt::Key_F3);
  findPreviousAction_ = make("findPreviousAction", QStyle::SP_CustomBase, QKeySequence::UnknownKey,
                             [this] { findStep(-1); });
  findPreviousAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  addActions({findNextAction_, findPreviousAction_});
  bundleAction_ = make("bundleAction", QStyle::SP_DirIcon, QKeySequence::UnknownKey,
                       [this] { exportBundle(); });
  problemsAction_->setShortcut(Qt::Key_F8);
  problemsAction_->setShortcutVisibleInContextMenu(true);
  addAction(problemsAction_);
}

void MainWidget::updateActions() {
  const MainCubit& cubit = *mainCubit_;
  // The status screens last 500 ms; commands in between would mix two documents.
  const bool idle = !cubit.isBusy();
  const bool hasPath = !cubit.path().empty();
  const auto undoCount = static_cast<long long>(cubit.history().undoList().size()) - 1;
  versionAction_->setText("버전: " + appVersion_);
  newAction_->setText("새로 만들기");
  newAction_->setEnabled(idle);
  openAction_->setText("불러오기");
  openAction_->setEnabled(idle);
  saveAction_->setText("저장하기");
  saveAction_->setEnabled(idle && hasPath);
  saveAsAction_->setText("다른이름으로 저장");
  saveAsAction_->setEnabled(idle && hasPath);
  undoAction_->setText(QString("되돌리기(%1)").arg(undoCount));
  undoAction_->setEnabled(idle && undoCount > 0);
  redoAction_->setText(QString("다시실행(%1)").arg(cubit.history().redoList().size()));
  redoAction_->setEnabled(idle && !cubit.history().redoList().empty());
  exitAction_->setText("종료");
  problemsAction_->setText(QString("점검 (%1)").arg(problemsWatch_->problems().size()));
  problemsAction_->setEnabled(idle && hasPath);
  findAction_->setText("찾기");
  for (QAction* find : {findAction_, findNextAction_, findPreviousAction_})
    find->setEnabled(idle && hasPath);
  bundleAction_->setText("내보내기");
  bundleAction_->setEnabled(idle && hasPath && !isBundling());
}

QMenu* MainWidget::menu() {
  // Texts and enabling as they are now; the entries are the window's own actions.
  updateActions();
  return menu_;
}

void MainWidget::createMenu() {
  // One menu for the window's life: screen readers tie a menu's entries to the first menu that
  // showed them, so a menu built anew at each opening would be read as empty.
  menu_ = new QMenu(this);
  menu_->setObjectName("mainMenu");
  menu_->setAccessibleName("메뉴");
  menu_->addAction(versionAction_);
  menu_->addSeparator();
  menu_->addAction(newAction_);
  menu_->addSeparator();
  menu_->addAction(openAction_);
  menu_->addSeparator();
  menu_->addAction(saveAction_);
  menu_->addAction(saveAsAction_);
  menu_->addSeparator();
  menu_->addAction(undoAction_);
  menu_->addAction(redoAction_);
  menu_->addSeparator();
  menu_->addAction(exitAction_);
  // The operator's tools, apart from the file commands.
  menu_->addSeparator();
  menu_->addAction(problemsAction_);
  menu_->addAction(findAction_);
  menu_->addAction(bundleAction_);
}

void fitMenuToHeight(QMenu& menu, int height) {
  // A menu taller than the screen would fall into two columns (a small screen at a large scale):
  // there, plain entries. The menu's own size already has the columns that it fell into.
  const auto setCompact = [&menu](bool compact) {
    if (menu.property("compact").toBool() == compact) return;
    menu.setProperty("compact", compact);
    // The style sheet's rules for the property apply once the menu is styled again, and the
    // menu lays out its entries again on the style's change.
    menu.style()->unpolish(&menu);
    menu.style()->polish(&menu);
    QEvent changed(QEvent::StyleChange);
    QApplication::sendEvent(&menu, &changed);
  };
  setCompact(false);
  const QList<QAction*> entries = menu.actions();
  const bool columns = !entries.isEmpty() && menu.actionGeometry(entries.first()).left() !=
                                                 menu.actionGeometry(entries.last()).left();
  if (columns || menu.sizeHint().height() > height) setCompact(true);
}

void MainWidget::openMenu() {
  commitTyping();
  QMenu* shown = menu();
  fitMenuToHeight(*shown, menuButton_->screen()->availableGeometry().height());
  const QPoint below = menuButton_->mapToGlobal(QPoint(0, 0));
  const QSize size = shown->sizeHint();
  // Opens upwards and to the left of the button, which sits in the bottom right corner.
  shown->exec(below - QPoint(size.width() - menuButton_->width(), size.height()));
}

void MainWidget::findStep(int step) {
  if (!findPanel_->isVisible() || !findPanel_->step(step)) findPanel_->open();
}

void MainWidget::exportBundle() {
  const std::string path = mainCubit_->path();
  // Beside the content folder: the bundle cannot go inside it.
  const QString besides = QFileInfo(QFileInfo(QString::fromStdString(path)).absolutePath()).path();
  const auto folder = dialogs_->openFolder({.title = "내보낼 빈 폴더 선택",
                                            .fileName = "",
                                            .initialLocation = besides.toStdString() + "/",
                                            .extensions = {}});
  if (!folder || isBundling()) return;
  // The document is immutable: editing goes on while it is copied, and the bundle holds what
  // was shown when it was asked for.
  const contents::ContentsPtr document = mainCubit_->contents();
  auto report = std::make_shared<tools::BundleReport>();
  QThread* worker = QThread::create([this, document, path, folder = *folder, report] {
    *report = tools::bundle(*document, path, folder, [this](const tools::BundleProgress& step) {
      QMetaObject::invokeMethod(this, [this, step] {
        showNotice(QString(step.checking ? "복사한 파일을 확인하는 중입니다… (%1/%2)"
                                         : "내보내는 중입니다… (%1/%2)")
                       .arg(step.done)
                       .arg(step.total),
                   0);
      });
      return !QThread::currentThread()->isInterruptionRequested();
    });
  });
  bundling_ = worker;
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  connect(worker, &QThread::finished, this, [this, report, folder = *folder] {
    bundling_ = nullptr;
    notice_->hide();
    updateActions();
    showBundleReport(QString::fromStdString(folder), *report);
  });
  showNotice("내보내는 중입니다…", 0);
  updateActions();
  worker->start();
}

void MainWidget::showBundleReport(const QString& folder, const tools::BundleReport& report) {
  // Long lists are cut: the message is read, not scrolled.
  const auto listed = [](const std::vector<std::string>& lines) {
    constexpr std::size_t kShown = 10;
    QString text;
    for (std::size_t i = 0; i < std::min(lines.size(), kShown); ++i)
      text += "\n  " + QString::fromStdString(lines[i]);
    if (lines.size() > kShown) text += QString("\n  … 외 %1개").arg(lines.size() - kShown);
    return text;
  };
  QString text = report.error.empty()
                     ? QString("내보냈습니다: %1\n컨텐츠 파일 1개와 미디어 파일 %2개")
                           .arg(QString::fromStdString(
                               utf8::shown(QDir::toNativeSeparators(folder).toStdString())))
                           .arg(report.copied.size())
                     : "내보내지 못했습니다: " + QString::fromStdString(report.error);
  if (!report.notCopied.empty()) {
    text += QString("\n\n복사하지 못한 파일 %1개:").arg(report.notCopied.size()) +
            listed(report.notCopied);
  }
  if (!report.unreadable.empty()) {
    text += QString("\n\n기기에서 보여줄 수 없는 미디어 파일 %1개 (복사했습니다):")
                .arg(report.unreadable.size()) +
            listed(report.unreadable);
  }
  if (!report.unnamed.empty()) {
    text += QString("\n\n컨텐츠 폴더에 있지만 쓰이지 않는 파일 %1개 (지우지 않았습니다):")
                .arg(report.unnamed.size()) +
            listed(report.unnamed);
  }
  dialogs_->message(text.toStdString(), {"확인"});
}

void MainWidget::exitApp() {
  if (approveEnd()) emit exitApproved();
}

bool MainWidget::approveEnd() {
  commitTyping();
  if (!mainCubit_->closeContents()) return false;
  // Unsaved work that the operator chose to drop is not offered back.
  if (recovery_) recovery_->discard();
  return true;
}

void MainWidget::closeEvent(QCloseEvent* event) { event->setAccepted(approveEnd()); }

void MainWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeMenuButton();
}

void MainWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // The operator may have copied media files in, or changed the file, from another window.
  recheckMedia();
  // Once the activation has settled, and not over a dialog that waits for an answer.
  QTimer::singleShot(0, this, [this] {
    if (!ModalPanel::isOpen(this) && QApplication::activeModalWidget() == nullptr) {
      mainCubit_->reloadIfChanged();
    }
  });
}

void MainWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWidget::dropEvent(QDropEvent* event) {
  const QString file = droppedFile(event->mimeData());
  // A dialog that waits for an answer, or a status screen, finishes first.
  if (file.isEmpty() || ModalPanel::isOpen(this) || mainCubit_->isBusy()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  commitTyping();
  const std::string path = QFileInfo(file).absoluteFilePath().toStdString();
  // After the drop has ended: the save question must not run inside the drag's own loop.
  QTimer::singleShot(0, this, [this, path] { mainCubit_->loadFile(path); });
}

void MainWidget::placeMenuButton() {
  menuButton_->move(width() - menuButton_->width() - kMenuButtonGap,
                    height() - menuButton_->height() - kMenuButtonGap);
  menuButton_->raise();
}
