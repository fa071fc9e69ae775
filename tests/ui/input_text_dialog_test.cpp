/*
 * Tests buildInputTextDialog and WidgetDialogs::inputText on a DialogHostTest host. whenOpen
 * registers what to do once the dialog is up, and the build call then runs the dialog and returns
 * its answer. A request without a path gives a plain text field. A request with a path adds find
 * and open buttons: find goes through the open-file dialog and the folder check of file picking.
 * ScriptedDialogs answers the nested file and message dialogs, except in the last test, which
 * shows the real widget dialogs and scripts only the file pick.
 */
#include "ui/input_text_dialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "support/scripted_dialogs.h"
#include "ui/dialog_driver.h"
#include "ui/file_picking.h"
#include "ui/widget_dialogs.h"

namespace {

using InputTextDialogTest = DialogHostTest;

// The content folder is under the system temp folder; picked files must lie in the folder of
// kGuidePath or below it.
const std::string kContentFolder = QDir::tempPath().toStdString() + "/kiosk";
const std::string kGuidePath = kContentFolder + "/guide.txt";

// A request without a path, so the dialog shows no find or open button.
Dialogs::InputRequest poiRequest(std::string text) {
  Dialogs::InputRequest request;
  request.title = "POI 수정";
  request.hint = "POI 이름 입력";
  request.text = std::move(text);
  return request;
}

// A request with a content path and a single extension, which adds find and open buttons and
// limits the file dialog to mp4.
Dialogs::InputRequest fileRequest(std::string text = "") {
  return {.title = "영상 수정",
          .hint = "영상 파일명 입력",
          .text = std::move(text),
          .path = kGuidePath,
          .fileExtensionList = {"mp4"}};
}

TEST_F(InputTextDialogTest, AnswersTheTextOnlyWhenAccepted) {
  struct Case {
    const char* name;
    const char* text;
    const char* typed;  // nullptr: the field is left alone
    std::function<void(QWidget*)> close;
    std::optional<std::string> answer;
  };
  // Enter or the first button answers the field's text, even an empty one. The second button or a
  // click outside gives nullopt even after typing.
  const Case cases[] = {
      {"Enter at once", "입구", nullptr, [](QWidget* h) { pressEnter(h); }, "입구"},
      {"네 on an empty text", "", nullptr, [](QWidget* h) { clickDialogButton(h, 0); }, ""},
      {"Enter in the field", "", "출구", [](QWidget* h) { pressEnter(h); }, "출구"},
      {"네 after typing", "입구", " 2", [](QWidget* h) { clickDialogButton(h, 0); }, "입구 2"},
      {"아니요", "입구", "앞", [](QWidget* h) { clickDialogButton(h, 1); }, std::nullopt},
      {"click outside", "입구", "앞", [](QWidget* h) { clickOutside(h); }, std::nullopt},
  };
  // One ScriptedDialogs serves every case, so the final check shows that no case raised a message.
  ScriptedDialogs dialogs;
  for (const auto& c : cases) {
    whenOpen([&] {
      // Typed text is added after the existing text ("입구" plus " 2" gives "입구 2"), so the caret
      // starts at the end with nothing selected.
      if (c.typed) typeIntoField(&host, QString::fromUtf8(c.typed));
      c.close(&host);
    });
    EXPECT_EQ(buildInputTextDialog(dialogs, &host, poiRequest(c.text)), c.answer) << c.name;
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(InputTextDialogTest, ShowsTitleHintTextAndTheCaretInTheField) {
  ScriptedDialogs dialogs;
  whenOpen([&] {
    EXPECT_EQ(dialogChild<QLabel>(&host, "dialogTitle")->text(), "POI 수정");
    auto* field = dialogChild<QLineEdit>(&host, "dialogField");
    EXPECT_EQ(field->text(), "입구");
    EXPECT_EQ(field->placeholderText(), "POI 이름 입력");
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(dialogChild<QPushButton>(&host, "dialogButton0")->text(), "네");
    EXPECT_TRUE(dialogChild<QPushButton>(&host, "dialogButton0")->font().bold());
    EXPECT_EQ(dialogChild<QPushButton>(&host, "dialogButton1")->text(), "아니요");
    // Without a content file path there is nothing to find or open.
    EXPECT_EQ(dialogChild(&host, "findButton"), nullptr);
    EXPECT_EQ(dialogChild(&host, "openButton"), nullptr);
    clickDialogButton(&host, 1);
  });
  buildInputTextDialog(dialogs, &host, poiRequest("입구"));
}

TEST_F(InputTextDialogTest, TypingAtOnceLandsInTheFieldWhichTabReachesFirst) {
  struct Case {
    Dialogs::InputRequest request;
    QStringList tabStops;  // from the field on, round to it
  };
  const Case cases[] = {
      {poiRequest(""), {"dialogField", "dialogButton0", "dialogButton1"}},
      {fileRequest(""),
       {"dialogField", "findButton", "openButton", "dialogButton0", "dialogButton1"}},
  };
  ScriptedDialogs dialogs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.title);
    whenOpen([&] {
      // No click first: the letters go wherever the keyboard is.
      QTest::keyClicks(QApplication::focusWidget(), "Exit ");
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, "출구", {});
      QStringList stops;
      // Tab is pressed once per expected stop, so after the last press the focus must be back in
      // the field.
      for (int i = 0; i < c.tabStops.size(); ++i) {
        stops << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      EXPECT_EQ(stops, c.tabStops);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), "dialogField");
      pressEnter(&host);
    });
    // Both parts of the typing, sent before any click, reach the field and are answered together.
    EXPECT_EQ(buildInputTextDialog(dialogs, &host, c.request), "Exit 출구");
  }
}

TEST_F(InputTextDialogTest, OpenButtonNamesTheFileOfTheCurrentText) {
  ScriptedDialogs dialogs;
  whenOpen([&] {
    auto* open = dialogChild<QToolButton>(&host, "openButton");
    ASSERT_NE(open, nullptr);
    // The tooltip names the file of the field's current text and changes as it is typed.
    EXPECT_EQ(open->toolTip().toStdString(), openTooltip(kGuidePath, "intro.mp4"));
    typeIntoField(&host, "x");
    EXPECT_EQ(open->toolTip().toStdString(), openTooltip(kGuidePath, "intro.mp4x"));
    // Screen readers get the same text as the tooltip.
    EXPECT_EQ(open->accessibleName(), open->toolTip());
    EXPECT_EQ(dialogChild(&host, "findButton")->toolTip(), "찾기");
    clickDialogButton(&host, 1);
  });
  buildInputTextDialog(dialogs, &host, fileRequest("intro.mp4"));
}

TEST_F(InputTextDialogTest, FindClosesWithThePickedFilesRelativePath) {
  ScriptedDialogs dialogs;
  // The picked file lies inside the content folder, so find closes the dialog at once with
  // "movies/intro.mp4", replacing "old.mp4".
  dialogs.openFileAnswers = {kContentFolder + "/movies/intro.mp4"};
  whenOpen([&] { QTest::mouseClick(dialogChild(&host, "findButton"), Qt::LeftButton); });
  EXPECT_EQ(buildInputTextDialog(dialogs, &host, fileRequest("old.mp4")), "movies/intro.mp4");
  ASSERT_EQ(dialogs.openFileRequests.size(), 1u);
  EXPECT_EQ(dialogs.openFileRequests[0].initialLocation, kGuidePath);
  EXPECT_EQ(dialogs.openFileRequests[0].extensions, std::vector<std::string>{"mp4"});
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(InputTextDialogTest, ARefusedOrCancelledPickKeepsTheDialogOpen) {
  // Lies outside the content folder, so it is refused.
  const std::string outside = QDir::tempPath().toStdString() + "/elsewhere/intro.mp4";
  ScriptedDialogs dialogs;
  // The first find is refused and its message answered with 확인; the second is cancelled. After
  // both, the input dialog must still be on top before 아니요 closes it.
  dialogs.openFileAnswers = {outside, std::nullopt};
  dialogs.messageAnswers = {0};
  whenOpen([&] {
    QTest::mouseClick(dialogChild(&host, "findButton"), Qt::LeftButton);
    QTest::mouseClick(dialogChild(&host, "findButton"), Qt::LeftButton);
    ASSERT_NE(topScrim(&host), nullptr);
    clickDialogButton(&host, 1);
  });
  EXPECT_EQ(buildInputTextDialog(dialogs, &host, fileRequest()), std::nullopt);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "선택한 파일('" + outside + "')은 소스('" + kGuidePath +
                                          "')와 같은 폴더 또는 하위 폴더에 있지 않은 파일입니다.");
  EXPECT_EQ(dialogs.messages[0].buttons, std::vector<std::string>{"확인"});
  // Expects every scripted answer to have been used.
  EXPECT_TRUE(dialogs.allUsed());
}

// The real dialogs, with the file dialog's answer scripted: the refusal opens over the input
// dialog, and closing it returns to the input dialog.
class PickingDialogs : public WidgetDialogs {
 public:
  using WidgetDialogs::WidgetDialogs;
  // Only the file pick is scripted; the input dialog and the refusal message are the real widgets.
  std::optional<std::string> openFile(const FileRequest&) override { return picked; }
  // The path answered for every pick.
  std::string picked;
};

TEST_F(InputTextDialogTest, RefusalMessageOpensOverTheDialogAndReturnsToIt) {
  PickingDialogs dialogs(&host);
  dialogs.picked = QDir::tempPath().toStdString() + "/elsewhere/intro.mp4";
  whenOpen([&] {
    // Records the input dialog's scrim. The nested handler is registered before find is clicked,
    // so it runs for the refusal message opening over the input dialog.
    QWidget* input = topScrim(&host);
    whenOpen([&, input] {
      EXPECT_NE(topScrim(&host), input);
      EXPECT_EQ(dialogChild<QPushButton>(&host, "dialogButton0")->text(), "확인");
      pressEnter(&host);
    });
    QTest::mouseClick(dialogChild(&host, "findButton"), Qt::LeftButton);
    // Once the message is closed, the input dialog is on top again and still takes typing and
    // Enter.
    EXPECT_EQ(topScrim(&host), input);
    typeIntoField(&host, "출구");
    pressEnter(&host);
  });
  // Goes through WidgetDialogs::inputText itself, so the same object also shows the refusal.
  EXPECT_EQ(dialogs.inputText(fileRequest()), "출구");
}

}  // namespace
