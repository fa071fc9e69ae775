/*
 * Tests the in-window modal panels: WidgetDialogs::message and ModalPanel::exec show a panel over
 * a scrim that covers the host window, and run their own event loop until it closes. They return a
 * button index, or std::nullopt when the panel closes with no answer. Each test schedules its
 * steps with whenOpen before the blocking call, so the steps run inside that loop and must close
 * the panel themselves. The cases cover focus and the default button, accessibility, each way of
 * closing, Enter, input kept from the window behind, nesting, losing the window, and file dialogs
 * that start in the content file's folder.
 */
#include <QAccessible>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>

#include "ui/dialog_driver.h"
#include "ui/modal_panel.h"
#include "ui/widget_dialogs.h"

namespace {

// Index 0 is the default: it is shown bold, and Enter gives it when no button has the focus.
const std::vector<std::string> kSaveButtons = {"예", "아니오", "취소"};

using DialogsTest = DialogHostTest;

TEST_F(DialogsTest, MessageShowsTextAndButtonsWithoutTitleFirstBoldAndFocusOnPanel) {
  WidgetDialogs dialogs(&host);
  whenOpen([&] {
    EXPECT_EQ(dialogChild(&host, "dialogTitle"), nullptr);
    EXPECT_EQ(dialogChild<QLabel>(&host, "dialogText")->text(), "저장할까요?");
    for (int i = 0; i < 3; ++i) {
      auto* button =
          dialogChild<QPushButton>(&host, QString("dialogButton%1").arg(i).toUtf8().constData());
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text().toStdString(), kSaveButtons[i]);
      EXPECT_EQ(button->font().bold(), i == 0);
    }
    EXPECT_EQ(QApplication::focusWidget(), dialogChild(&host, "dialogPanel"));
    // The scrim fills the host, so any click beside the panel lands on it.
    EXPECT_EQ(topScrim(&host)->geometry(), host.rect());
    clickDialogButton(&host, 2);
  });
  EXPECT_EQ(dialogs.message("저장할까요?", kSaveButtons), 2);
  EXPECT_EQ(topScrim(&host), nullptr);
}

TEST_F(DialogsTest, ScreenReadersReadAModalDialogNamedByItsText) {
  WidgetDialogs dialogs(&host);
  whenOpen([&] {
    QAccessibleInterface* panel =
        QAccessible::queryAccessibleInterface(dialogChild(&host, "dialogPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->role(), QAccessible::Dialog);
    EXPECT_TRUE(panel->state().modal);
    EXPECT_EQ(panel->text(QAccessible::Name), "저장할까요?");
    clickDialogButton(&host, 0);
  });
  EXPECT_EQ(dialogs.message("저장할까요?", kSaveButtons), 0);
}

TEST_F(DialogsTest, EachWayOfClosingGivesItsAnswer) {
  struct Case {
    const char* name;
    std::function<void(QWidget*)> close;
    std::optional<int> answer;
  };
  // Enter with the focus on the panel gives the default 0. Clicking the scrim or pressing Escape
  // closes with no answer.
  const Case cases[] = {
      {"button 0", [](QWidget* h) { clickDialogButton(h, 0); }, 0},
      {"button 1", [](QWidget* h) { clickDialogButton(h, 1); }, 1},
      {"button 2", [](QWidget* h) { clickDialogButton(h, 2); }, 2},
      {"Enter", [](QWidget* h) { pressEnter(h); }, 0},
      {"click outside", [](QWidget* h) { clickOutside(h); }, std::nullopt},
      {"Escape", [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
       std::nullopt},
  };
  WidgetDialogs dialogs(&host);
  for (const auto& c : cases) {
    // The case is captured by reference, which holds because message blocks until the scheduled
    // close has run.
    whenOpen([&] { c.close(&host); });
    EXPECT_EQ(dialogs.message("?", kSaveButtons), c.answer) << c.name;
  }
}

TEST_F(DialogsTest, ClicksOnThePanelItselfKeepItOpen) {
  WidgetDialogs dialogs(&host);
  whenOpen([&] {
    // Neither a click near the panel's edge nor one on its text counts as a click outside.
    QTest::mouseClick(dialogChild(&host, "dialogPanel"), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(dialogChild(&host, "dialogText"), Qt::LeftButton);
    EXPECT_NE(topScrim(&host), nullptr);
    clickDialogButton(&host, 1);
  });
  EXPECT_EQ(dialogs.message("?", kSaveButtons), 1);
}

// A keyboard user who moved to "아니요" or "취소" means it: Enter answers the focused button, and
// the default one only where no button has the focus.
TEST_F(DialogsTest, EnterAnswersTheFocusedButtonElseTheDefault) {
  // Focus on the panel or the field leaves Enter to the default. Focus on a button makes Enter
  // pick that button.
  const std::pair<const char*, int> cases[] = {{"dialogPanel", 0},
                                               {"dialogField", 0},
                                               {"dialogButton0", 0},
                                               {"dialogButton1", 1},
                                               {"dialogButton2", 2}};
  for (const auto& [focusName, answer] : cases) {
    // A fresh panel with a field for each focus case.
    ModalPanel panel(&host, "제목", {"예", "아니오", "취소"});
    panel.addField(panel.body(), "이름 입력", "text");
    whenOpen([&] {
      QWidget* focus = dialogChild(&host, focusName);
      focus->setFocus();
      EXPECT_EQ(QApplication::focusWidget(), focus);
      pressEnter(&host);
    });
    EXPECT_EQ(panel.exec(), answer) << focusName;
  }
  // Reached by Tab, as a keyboard user does.
  WidgetDialogs dialogs(&host);
  whenOpen([&] {
    // From the panel, two Tabs reach the second button, so the focus order runs panel, button 0,
    // button 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialogChild(&host, "dialogButton1"));
    pressEnter(&host);
  });
  EXPECT_EQ(dialogs.message("저장할까요?", kSaveButtons), 1);
}

TEST_F(DialogsTest, KeypadEnterAndRepeatedEnterAreIgnored) {
  ModalPanel panel(&host, "제목", {"네", "아니요"});
  panel.addField(panel.body(), "이름 입력", "text");
  whenOpen([&] {
    QWidget* field = dialogChild(&host, "dialogField");
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    // The last argument marks this Return as an auto-repeat. Both it and keypad Enter are ignored,
    // so only the click on button 1 closes the panel.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(field, &repeat);
    clickDialogButton(&host, 1);
  });
  EXPECT_EQ(panel.exec(), 1);
}

TEST_F(DialogsTest, NothingBehindTheDialogReactsToMouseKeyboardOrShortcuts) {
  // A button, a field holding the focus and a Ctrl+S shortcut sit behind the dialog, each watched
  // by a spy or by its text.
  auto* layout = new QVBoxLayout(&host);
  auto* outsideButton = new QPushButton("outside");
  auto* outsideField = new QLineEdit;
  layout->addWidget(outsideButton);
  layout->addWidget(outsideField);
  outsideButton->show();
  outsideField->show();
  outsideField->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), outsideField);
  QSignalSpy clicks(outsideButton, &QPushButton::clicked);
  auto* shortcut = new QShortcut(QKeySequence("Ctrl+S"), &host);
  QSignalSpy shortcuts(shortcut, &QShortcut::activated);

  WidgetDialogs dialogs(&host);
  whenOpen([&] {
    QTest::mouseClick(outsideButton, Qt::LeftButton);
    QTest::keyClick(outsideField, Qt::Key_A);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // Tab goes round the panel's own controls and never leaves it.
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_TRUE(topScrim(&host)->isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_NE(topScrim(&host), nullptr);
    clickDialogButton(&host, 0);
  });
  EXPECT_EQ(dialogs.message("?", {"확인", "취소"}), 0);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(shortcuts.count(), 0);
  EXPECT_EQ(outsideField->text(), "");
  // The focus goes back where it was, and the window works again.
  EXPECT_EQ(QApplication::focusWidget(), outsideField);
  // After the dialog, the same key, click and shortcut each take effect once.
  QTest::keyClick(outsideField, Qt::Key_A);
  QTest::mouseClick(outsideButton, Qt::LeftButton);
  QTest::keyClick(outsideField, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(outsideField->text(), "a");
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(shortcuts.count(), 1);
}

TEST_F(DialogsTest, NestedDialogsCloseTopFirst) {
  WidgetDialogs dialogs(&host);
  std::optional<int> inner;
  whenOpen([&] {
    QWidget* lower = topScrim(&host);
    // Declared before the inner steps and assigned before the inner message opens, so those steps
    // see the widget through the reference.
    QWidget* later = nullptr;
    // Scheduled inside the outer dialog's loop, these steps run once the inner dialog waits.
    whenOpen([&, lower] {
      EXPECT_NE(topScrim(&host), lower);
      later->raise();
      EXPECT_EQ(host.childAt(3, 3), topScrim(&host));
      // The lower dialog is covered: its buttons and Enter reach only the top one.
      QTest::mouseClick(lower->findChild<QWidget*>("dialogButton1"), Qt::LeftButton);
      EXPECT_NE(topScrim(&host), lower);
      clickDialogButton(&host, 0);
    });
    // Widgets built or raised while dialogs are open stay below them, in their order.
    later = new QWidget(&host);
    later->setGeometry(host.rect());
    later->show();
    later->raise();
    // A widget raised after a dialog opened still lies under that dialog's scrim at the top-left
    // corner.
    EXPECT_EQ(host.childAt(3, 3), lower);
    inner = dialogs.message("위", {"확인"});
    // Back in the outer loop after the inner answer, the lower dialog is on top again and its
    // panel has the focus.
    EXPECT_EQ(topScrim(&host), lower);
    EXPECT_EQ(QApplication::focusWidget(), lower->findChild<QWidget*>("dialogPanel"));
    pressEnter(&host);
  });
  EXPECT_EQ(dialogs.message("아래", {"예", "아니오"}), 0);
  EXPECT_EQ(inner, 0);
}

TEST_F(DialogsTest, ClosingOrDestroyingTheWindowEndsTheDialog) {
  // Closing the window and deleting it each end the open dialog with no answer. A later message
  // with no window to show in also gives none.
  for (bool destroy : {false, true}) {
    auto window = std::make_unique<QWidget>();
    window->resize(300, 200);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    WidgetDialogs dialogs(window.get());
    whenOpen([&] {
      if (destroy) {
        window.reset();
      } else {
        window->close();
      }
    });
    EXPECT_EQ(dialogs.message("?", {"확인"}), std::nullopt) << destroy;
    // No window to answer in: no dialog either.
    EXPECT_EQ(dialogs.message("?", {"확인"}), std::nullopt) << destroy;
  }
}

// Runs `steps` on the file dialog once it is shown.
void whenFileDialogOpen(std::function<void(QFileDialog*)> steps) {
  // Polls once per event loop turn until a QFileDialog is the active modal widget, since it may
  // not be up on the first turn.
  whenOpen([steps] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog) {
      steps(dialog);
    } else {
      whenFileDialogOpen(steps);
    }
  });
}

TEST_F(DialogsTest, SaveDialogOffersTheNameInTheContentFilesFolder) {
  QTemporaryDir folder;
  const QString content = folder.filePath("guide.txt");
  const QString target = folder.filePath("new.txt");
  WidgetDialogs dialogs(&host);
  whenFileDialogOpen([&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "다른이름으로 저장");
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // The starting folder is the folder of initialLocation, the content file, and the suggested
    // file name is preselected in it.
    EXPECT_EQ(dialog->directory().absolutePath(), folder.path());
    EXPECT_EQ(dialog->selectedFiles(), QStringList{folder.filePath("제목없음.txt")});
    // The filter is named by the extensions and lists them as wildcards. Overwriting an existing
    // file still asks for confirmation.
    EXPECT_EQ(dialog->nameFilters(), QStringList{"txt (*.txt)"});
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    dialog->selectFile(target);
    // Accepting after selecting the target makes saveFile return that path.
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(dialogs.saveFile({.title = "다른이름으로 저장",
                              .fileName = "제목없음.txt",
                              .initialLocation = content.toStdString(),
                              .extensions = {"txt"}}),
            target.toStdString());
}

TEST_F(DialogsTest, OpenDialogStartsInTheContentFilesFolderAndCancels) {
  QTemporaryDir folder;
  WidgetDialogs dialogs(&host);
  whenFileDialogOpen([&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->directory().absolutePath(), folder.path());
    // Several extensions are joined with commas in the filter name and with spaces in its
    // patterns.
    EXPECT_EQ(dialog->nameFilters(), QStringList{"jpg, png, mp4 (*.jpg *.png *.mp4)"});
    dialog->reject();
  });
  EXPECT_EQ(dialogs.openFile({.title = "",
                              .fileName = "",
                              .initialLocation = folder.filePath("guide.txt").toStdString(),
                              .extensions = {"jpg", "png", "mp4"}}),
            std::nullopt);
}

TEST_F(DialogsTest, AFileDialogFitsItsWindowAndHandsTheKeyboardBack) {
  QWidget elsewhere;
  elsewhere.resize(200, 100);
  elsewhere.show();
  WidgetDialogs dialogs(&host);
  whenFileDialogOpen([&](QFileDialog* dialog) {
    EXPECT_LE(dialog->width(), host.width());
    EXPECT_LE(dialog->height(), host.height());
    // As a window manager may do when the dialog goes: the keyboard is left somewhere else.
    dialog->reject();
    // Another window takes activation after the dialog closes, and the host must become active
    // again once openFolder returns.
    elsewhere.activateWindow();
  });
  EXPECT_EQ(
      dialogs.openFolder({.title = "", .fileName = "", .initialLocation = "", .extensions = {}}),
      std::nullopt);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
}

}  // namespace
