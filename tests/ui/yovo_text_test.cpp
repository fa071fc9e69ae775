/*
 * Tests a labelled text field that hands its text back through onCommit only when the text differs
 * from the built value. That happens on Return, on leaving the field, on the clear button, or
 * through commitFocused. The fixture puts the field in an active window beside a second widget, so
 * a mouse click can move the focus in or out. Each test calls build, which may come again while
 * the field has focus and must then keep the cursor. File fields get find and open buttons, and
 * the fixture scripts their dialogs through ScriptedDialogs.
 */
#include "ui/yovo_text.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/paths.h"
#include "support/scripted_dialogs.h"
#include "ui/file_picking.h"

namespace {

using Commits = std::vector<std::string>;

// A field in an active window, beside a plain widget that a click can give the focus to.
class YovoTextTest : public ::testing::Test {
 protected:
  // The layout, field and second widget are all children of window, so window's destruction frees
  // them and no test deletes them.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    text = new YovoTextWidget(dialogs, &window);
    layout->addWidget(text);
    elsewhere = new QWidget(&window);
    elsewhere->setFocusPolicy(Qt::ClickFocus);
    elsewhere->setMinimumHeight(40);
    layout->addWidget(elsewhere);
    window.resize(600, 200);
    // Activation would otherwise give the field the focus before the test clicks into it.
    elsewhere->setFocus();
    window.show();
    window.activateWindow();
    // Focus changes only happen in an active window, so every click-based check in the tests
    // depends on this wait succeeding.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The baseline has no path, which makes a plain text field. Its onCommit only records each
  // handed-back text, so tests compare the whole list of commits.
  YovoTextParams params(const std::string& value) {
    return {.label = "이름:",
            .value = value,
            .hint = "이름 입력",
            .onCommit = [this](const std::string& t) { commits.push_back(t); },
            .path = std::nullopt,
            .fileExtensionList = {},
            .labelTooltip = {}};
  }

  // Children are found by object name, and the tests use the result without a null check.
  QLineEdit* field() const { return text->findChild<QLineEdit*>("field"); }
  QToolButton* button(const char* name) const { return text->findChild<QToolButton*>(name); }
  void clickField() { QTest::mouseClick(field(), Qt::LeftButton); }
  void clickElsewhere() { QTest::mouseClick(elsewhere, Qt::LeftButton); }
  // Each character goes as a key event carrying only its text, with no key code, the way typed
  // Hangul arrives.
  void typeKorean(const QString& s) {
    for (const QChar c : s) QTest::sendKeyEvent(QTest::Click, field(), Qt::Key_unknown, c, {});
  }

  // Declared before window, so it is destroyed after window and everything window owns.
  ScriptedDialogs dialogs;
  QWidget window;
  YovoTextWidget* text = nullptr;
  QWidget* elsewhere = nullptr;
  Commits commits;
};

// The caption's bold 20-pixel font and the 80-pixel height are fixed by the widget, not by the
// params.
TEST_F(YovoTextTest, ShowsCaptionTooltipAndAccessibleName) {
  auto p = params("입구");
  p.labelTooltip = "안내할 위치의 이름";
  text->build(p);
  const auto* caption = text->findChild<QLabel*>("caption");
  EXPECT_EQ(caption->text(), "이름:");
  EXPECT_EQ(caption->toolTip(), "안내할 위치의 이름");
  EXPECT_TRUE(caption->font().bold());
  EXPECT_EQ(caption->font().pixelSize(), 20);
  EXPECT_EQ(field()->text(), "입구");
  EXPECT_EQ(field()->accessibleName(), "이름:");
  EXPECT_EQ(button("clearButton")->accessibleName(), "이름 지우기");
  EXPECT_EQ(text->height(), 80);
}

TEST_F(YovoTextTest, TypingCommitsNothingAndEnterHandsBackTheTypedTextOnce) {
  text->build(params("입구"));
  clickField();
  EXPECT_EQ(commits, Commits{});

  // Ctrl+A selects "입구", so the typing replaces it and the result is "Hall 동문".
  QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field(), "Hall ");
  typeKorean("동문");
  EXPECT_EQ(commits, Commits{});

  QTest::keyClick(field(), Qt::Key_Return);
  EXPECT_EQ(commits, Commits{"Hall 동문"});
  // Return also gives up the focus, so no later focus-out can hand the same text back a second
  // time.
  EXPECT_FALSE(field()->hasFocus());
}

// Handing back the unchanged value would publish the screen again and empty the redo history.
TEST_F(YovoTextTest, ClickingInAndElsewhereWithoutAChangeHandsBackNothing) {
  text->build(params("입구"));
  clickField();
  clickElsewhere();
  clickField();
  // X then Backspace restores "입구", so Return finds the text equal to the built value; the choice
  // rests on the value, not on keys having been pressed.
  QTest::keyClicks(field(), "X");
  QTest::keyClick(field(), Qt::Key_Backspace);
  QTest::keyClick(field(), Qt::Key_Return);
  EXPECT_EQ(commits, Commits{});
}

TEST_F(YovoTextTest, ClearIsEnabledOnlyForAValue) {
  // An empty value disables the clear button and "입구" enables it; streaming value names the
  // failing case.
  for (const auto& [value, enabled] : {std::pair{"", false}, std::pair{"입구", true}}) {
    text->build(params(value));
    EXPECT_EQ(button("clearButton")->isEnabled(), enabled) << value;
  }
}

TEST_F(YovoTextTest, ClearHandsBackTheEmptyTextAtOnceWithOrWithoutTheFocus) {
  for (const bool focused : {true, false}) {
    SCOPED_TRACE(focused);
    commits.clear();
    text->build(params("입구"));
    if (focused) clickField();
    QTest::mouseClick(button("clearButton"), Qt::LeftButton);
    EXPECT_EQ(field()->text(), "");
    EXPECT_EQ(field()->hasFocus(), focused);
    EXPECT_EQ(commits, Commits{""});

    // The test's screen keeps the old value: leaving hands the empty text back once more.
    clickElsewhere();
    // Focused: "" from the clear and "" again on leaving, two in all. Unfocused: the click
    // elsewhere is no focus-out of the field, so only the clear's commit remains.
    EXPECT_EQ(commits.size(), focused ? 2u : 1u);
  }
}

TEST_F(YovoTextTest, LongTextsAndLineBreaksAreKeptWhole) {
  // 39991 characters is more than QLineEdit's default maximum length of 32767, so the text only
  // stays whole if the widget raises that limit.
  const std::string longText = std::string(39990, 'a') + "끝";
  const std::string lines = "첫 줄\n둘째 줄";
  for (const std::string& value : {longText, lines}) {
    commits.clear();
    text->build(params(value));
    clickField();
    clickElsewhere();
    EXPECT_EQ(commits, Commits{}) << "unchanged, so nothing goes back";
    clickField();
    // Home puts the cursor first, so the expected commit is "X" followed by the whole value, with
    // nothing cut or trimmed.
    QTest::keyClick(field(), Qt::Key_Home);
    QTest::keyClicks(field(), "X");
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0], "X" + value);
  }
}

TEST_F(YovoTextTest, HintIsThePlaceholderUntilThereIsTextOrACursor) {
  // The floating hint is looked up before build, so it already exists in a widget that has not
  // been built.
  const auto* hint = text->findChild<QLabel*>("floatingHint");
  text->build(params(""));
  EXPECT_EQ(field()->placeholderText(), "이름 입력");
  EXPECT_FALSE(hint->isVisible());

  clickField();
  // With a cursor in the field, the placeholder is emptied and the hint moves to the floating
  // label.
  EXPECT_EQ(field()->placeholderText(), "");
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), "이름 입력");

  clickElsewhere();
  text->build(params("입구"));
  // With a value, the floating hint stays visible even without the focus.
  EXPECT_TRUE(hint->isVisible());
}

// The screen publishes on every commit and rebuilds this same widget from inside its handler.
TEST_F(YovoTextTest, RebuildFromInsideTheCommitKeepsTheCursorAndCommitsNothingMore) {
  YovoTextParams p = params("입구");
  // p is copied inside the handler, so the rebuild keeps this same handler for later commits.
  p.onCommit = [&](const std::string& t) {
    commits.push_back(t);
    auto rebuilt = p;
    rebuilt.value = t == "입구X" ? "정문" : t;  // the screen may store another form
    text->build(rebuilt);
  };
  text->build(p);

  clickField();
  EXPECT_TRUE(field()->hasFocus());
  QTest::keyClick(field(), Qt::Key_End);
  QTest::keyClicks(field(), "X");
  EXPECT_EQ(field()->text(), "입구X");
  // Positions count UTF-16 units: 입, 구 and X are one each, giving 3.
  EXPECT_EQ(field()->cursorPosition(), 3);

  QTest::keyClick(field(), Qt::Key_Return);
  EXPECT_EQ(commits, Commits{"입구X"});
  // The rebuild's stored form replaces the typed text, and commits still holds one entry, so
  // neither the rebuild nor the Return committed again.
  EXPECT_EQ(field()->text(), "정문");
}

TEST_F(YovoTextTest, RebuildWithTheSameValueKeepsTheCursorPosition) {
  text->build(params("입구정문"));
  clickField();
  QTest::keyClick(field(), Qt::Key_End);
  // End then two Lefts in the four-character "입구정문" leaves the cursor at 2.
  QTest::keyClick(field(), Qt::Key_Left);
  QTest::keyClick(field(), Qt::Key_Left);
  text->build(params("입구정문"));
  EXPECT_TRUE(field()->hasFocus());
  EXPECT_EQ(field()->cursorPosition(), 2);
}

TEST_F(YovoTextTest, TypedTextIsReplacedByARebuild) {
  text->build(params("입구"));
  clickField();
  QTest::keyClicks(field(), "X");
  // A rebuild with a different value drops the typed X without handing it back and keeps the
  // focus.
  text->build(params("정문"));
  EXPECT_EQ(field()->text(), "정문");
  EXPECT_TRUE(field()->hasFocus());
  EXPECT_EQ(commits, Commits{});
}

TEST_F(YovoTextTest, CommitFocusedHandsBackTheTypedTextAndKeepsTheFocus) {
  text->build(params("입구"));
  // False when no field inside the given widget has the focus.
  EXPECT_FALSE(YovoTextWidget::commitFocused(&window));
  clickField();
  QTest::keyClicks(field(), "X");
  EXPECT_TRUE(YovoTextWidget::commitFocused(&window));
  EXPECT_EQ(commits, Commits{"입구X"});
  EXPECT_TRUE(field()->hasFocus());

  // The test's screen keeps the old value, so leaving hands the typed text back again.
  clickElsewhere();
  // After leaving, nothing has the focus, so this is false. The count is 2 because leaving handed
  // "입구X" back once more.
  EXPECT_FALSE(YovoTextWidget::commitFocused(&window));
  EXPECT_EQ(commits.size(), 2u);
}

// The screen that holds the field is replaced after a command such as undo.
TEST_F(YovoTextTest, AFieldLeavingTheScreenHandsNothingBack) {
  // destroy false hides the focused screen before deleting it; true deletes it while still shown,
  // covering both ways a screen goes away.
  for (const bool destroy : {false, true}) {
    auto* screen = new QWidget(&window);
    auto* field = new YovoTextWidget(dialogs, screen);
    field->build(params("입구"));
    screen->show();
    commits.clear();
    QTest::mouseClick(field->findChild<QLineEdit*>("field"), Qt::LeftButton);
    QTest::keyClicks(field->findChild<QLineEdit*>("field"), "X");
    if (!destroy) screen->hide();
    // Deleting the screen deletes the field with it as its Qt child.
    delete screen;
    EXPECT_EQ(commits, Commits{}) << destroy;
  }
}

TEST_F(YovoTextTest, OnlyAFileFieldHasFindAndOpenButtons) {
  text->build(params("logo.png"));
  EXPECT_FALSE(button("findButton")->isVisible());
  EXPECT_FALSE(button("openButton")->isVisible());

  // The path is absolute in the host's own style, so the file buttons have a real folder to work
  // from.
  const std::string path = paths::hostStyle() == paths::Style::Windows
                               ? "C:\\work\\contents\\guide.txt"
                               : "/work/contents/guide.txt";
  auto p = params("img/logo.png");
  p.path = path;
  text->build(p);
  EXPECT_TRUE(button("findButton")->isVisible());
  EXPECT_EQ(button("findButton")->toolTip(), "찾기");
  EXPECT_EQ(button("findButton")->accessibleName(), "이름 찾기");
  // The expected tooltip comes from openTooltip in file_picking.h, given the content path and the
  // field's value.
  const QString tooltip = QString::fromStdString(openTooltip(path, "img/logo.png"));
  EXPECT_TRUE(button("openButton")->isVisible());
  EXPECT_EQ(button("openButton")->toolTip(), tooltip);
  EXPECT_EQ(button("openButton")->accessibleName(), tooltip);
}

TEST_F(YovoTextTest, FindCommitsThePickedFileRelativeToTheContentFolder) {
  const bool windows = paths::hostStyle() == paths::Style::Windows;
  const std::string folder = windows ? "C:\\work\\contents\\" : "/work/contents/";
  const std::string other = windows ? "C:\\work\\other\\logo.png" : "/work/other/logo.png";
  struct Case {
    std::optional<std::string> picked;
    Commits commits;
    size_t messages;
  };
  // A pick inside the content folder commits a slash-separated relative path. Cancel commits
  // nothing. A pick outside shows one message and commits nothing.
  const Case cases[] = {
      {folder + (windows ? "img\\logo.png" : "img/logo.png"), {"img/logo.png"}, 0},
      {std::nullopt, {}, 0},
      {other, {}, 1},
  };
  for (const auto& c : cases) {
    commits.clear();
    // Fresh scripted dialogs per case, so requests, messages and answers from an earlier case do
    // not carry over.
    dialogs = ScriptedDialogs{};
    dialogs.openFileAnswers = {c.picked};
    if (c.messages) dialogs.messageAnswers = {0};
    auto p = params("logo.png");
    p.path = folder + "guide.txt";
    p.fileExtensionList = {"jpg", "png"};
    text->build(p);

    QTest::mouseClick(button("findButton"), Qt::LeftButton);
    EXPECT_EQ(commits, c.commits) << c.picked.value_or("(cancel)");
    // The test's handler does not rebuild, so the field still shows the built value even after a
    // pick is committed.
    EXPECT_EQ(field()->text(), "logo.png");
    ASSERT_EQ(dialogs.openFileRequests.size(), 1u);
    EXPECT_EQ(dialogs.openFileRequests[0].extensions, (std::vector<std::string>{"jpg", "png"}));
    EXPECT_EQ(dialogs.messages.size(), c.messages);
    // Every scripted answer must have been consumed, so a message that was expected but never
    // shown fails here.
    EXPECT_TRUE(dialogs.allUsed());
  }
}

}  // namespace
