/*
 * Builds a StateFrame directly and checks its top bar, back button, path label and scrolling body.
 * Each test fills the frame through buildFrame with a title, an optional parent title with a back
 * action, and a document path. The path label shows paths::shortPath of the path, with the full
 * path as its tooltip. Geometry checks run after show so that layout has real sizes.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "platform/paths.h"
#include "screens/screen_frame.h"

namespace {

class StateFrameTest : public ::testing::Test {
 protected:
  // Gives every test that calls this the same 800 by 400 window before showing it.
  void show() {
    frame.resize(800, 400);
    frame.show();
  }

  QLabel* label(const char* name) const { return frame.findChild<QLabel*>(name); }
  QPushButton* backButton() const { return frame.findChild<QPushButton*>("backButton"); }

  // One frame per test, rebuilt in place by tests that call buildFrame more than once.
  StateFrame frame;
};

TEST_F(StateFrameTest, RootFrameHasTitleAndPathButNoBackButton) {
  const std::string path = "/home/op/contents/guide.txt";
  // An empty parent title and no back action make a frame with no parent.
  frame.buildFrame({.prevTitle = "", .title = "홈", .onPrev = {}, .path = path});
  show();
  EXPECT_EQ(label("title")->text(), "홈");
  EXPECT_TRUE(label("title")->font().bold());
  EXPECT_EQ(label("title")->font().pixelSize(), 30);
  EXPECT_FALSE(backButton()->isVisible());
  EXPECT_EQ(label("shortPath")->text().toStdString(), paths::shortPath(path));
  // Guards against shortPath returning the path unchanged, which would make the previous check
  // pass trivially.
  EXPECT_NE(label("shortPath")->text().toStdString(), path);
  EXPECT_EQ(label("shortPath")->toolTip().toStdString(), path);
  EXPECT_EQ(label("shortPath")->font().pixelSize(), 15);
  // The top bar keeps a fixed height of 55 pixels at this window size.
  EXPECT_EQ(frame.findChild<QWidget*>("topBar")->height(), 55);
}

// A path may hold a line break or a right-to-left mark; the bar shows them, not their effect.
TEST_F(StateFrameTest, PathIsShownWithItsControlCharactersEscaped) {
  frame.buildFrame(
      {.prevTitle = "", .title = "홈", .onPrev = {}, .path = "/a/\xE2\x80\xAEtxt.b\nc.txt"});
  // The tooltip shows the right-to-left mark as <U+202E> and the line break as a backslash
  // followed by n, rather than applying them.
  EXPECT_EQ(label("shortPath")->toolTip(), "/a/<U+202E>txt.b\\nc.txt");
  // Only the end is checked because the shown text may be shortened at its start.
  EXPECT_TRUE(label("shortPath")->text().endsWith("<U+202E>txt.b\\nc.txt"));
}

TEST_F(StateFrameTest, ALongPathIsCutInTheMiddleBesideTheTitle) {
  // Twelve repeats of the folder name make the path far wider than any of the tested widths.
  const QString folder = QString("/home/op/") + QString("아주 긴 폴더 이름 ").repeated(12);
  const QString path = folder + "/contents.txt";
  frame.buildFrame({.prevTitle = "아이콘정보 컨텐츠",
                    .title = "아이콘정보",
                    .onPrev = [] {},
                    .path = path.toStdString()});
  // At 1200 and 800 the start and the file name must survive shortening. At 560 only the ellipsis
  // and the fit are required.
  for (int width : {1200, 800, 560}) {
    frame.resize(width, 400);
    frame.show();
    QCoreApplication::processEvents();
    QLabel* shown = label("shortPath");
    if (width >= 800) {
      EXPECT_TRUE(shown->text().startsWith("/..아주 긴")) << width;
      EXPECT_TRUE(shown->text().endsWith("/contents.txt")) << width;
    }
    // U+2026 is the ellipsis that marks where the middle of the path was cut.
    EXPECT_TRUE(shown->text().contains(QChar(0x2026))) << width;
    EXPECT_EQ(shown->toolTip(), path);
    // The shortened text must fit inside the label's contents rectangle at every width.
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->contentsRect().width());
    // Side by side inside the bar, each whole.
    const QRect bar = frame.findChild<QWidget*>("topBar")->rect();
    // Back button, title and path label, checked for lying inside the bar and, for each pair with
    // i less than j, for not overlapping.
    const QRect parts[] = {backButton()->geometry(), label("title")->geometry(), shown->geometry()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(bar.contains(parts[i])) << width << " part " << i;
      for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(parts[i].intersects(parts[j])) << width;
    }
    // Neither the back button nor the title may be squeezed below its size hint, so only the path
    // label gives up width.
    EXPECT_GE(backButton()->width(), backButton()->sizeHint().width()) << width;
    EXPECT_GE(label("title")->width(), label("title")->sizeHint().width()) << width;
  }
}

TEST_F(StateFrameTest, BackButtonNamesTheParentAndRunsTheBackActionOnce) {
  int prevCalls = 0;
  frame.buildFrame(
      {.prevTitle = "전시안내", .title = "지점", .onPrev = [&] { ++prevCalls; }, .path = ""});
  show();
  ASSERT_TRUE(backButton()->isVisible());
  // The back button text puts the parent title in parentheses after its label.
  EXPECT_EQ(backButton()->text(), "이전 (전시안내)");
  QTest::mouseClick(backButton(), Qt::LeftButton);
  // One click must run the back action exactly once.
  EXPECT_EQ(prevCalls, 1);

  // The same frame rebuilt for a screen without a parent.
  frame.buildFrame({.prevTitle = "", .title = "홈", .onPrev = {}, .path = ""});
  // Rebuilding with no parent hides the back button that the first build showed.
  EXPECT_FALSE(backButton()->isVisible());
}

TEST_F(StateFrameTest, TallBodyScrollsUnderTheTopBarAndKeepsItsPositionAcrossRebuilds) {
  frame.buildFrame({.prevTitle = "홈", .title = "메뉴정보 컨텐츠", .onPrev = [] {}, .path = ""});
  // Thirty rows of 80 pixels give 2400 pixels, far taller than the 400-pixel window, so the body
  // must scroll.
  for (int i = 0; i < 30; ++i) {
    auto* part = new QLabel(QString::number(i));
    part->setFixedHeight(80);
    frame.bodyLayout()->addWidget(part);
  }
  show();
  // This scroll bar pointer is reused after the rebuild, so the test also requires buildFrame to
  // keep the same scroll area.
  auto* bar = frame.findChild<QScrollArea*>("bodyScroll")->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // Recorded before scrolling so the test can show that the top bar stays put while the body
  // scrolls.
  const QPoint topBarPos = frame.findChild<QWidget*>("topBar")->pos();

  bar->setValue(bar->maximum() / 2);
  frame.buildFrame({.prevTitle = "홈", .title = "메뉴정보 컨텐츠", .onPrev = [] {}, .path = ""});
  QCoreApplication::processEvents();
  // Rebuilding the frame must not reset the body's scroll position.
  EXPECT_EQ(bar->value(), bar->maximum() / 2);
  EXPECT_EQ(frame.findChild<QWidget*>("topBar")->pos(), topBarPos);
  EXPECT_TRUE(frame.findChild<QWidget*>("body")->isVisible());
}

}  // namespace
