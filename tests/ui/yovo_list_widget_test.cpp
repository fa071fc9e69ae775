/*
 * Tests YovoListWidget: its title, toolbar and numbered row cards with add-after, toggle and move
 * buttons, selection, dragging with edge scroll, keys, screen reader access and a list of twenty
 * thousand rows. YovoListTest plays the screen: params builds the list parameters from `items`
 * with callbacks that log each call in `calls`, and record applies a change only when `answer` is
 * yes, building the list again inside the callback when `rebuildInside` is set. Tests thus see
 * both a screen that rebuilds before the callback returns and one that rebuilds after. settle runs
 * between steps so new rows are laid out and released ones deleted; the yovo_list driver locates,
 * clicks, hovers and drags row parts and reads highlighted and painted rows.
 */
#include "ui/yovo_list_widget.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "support/scripted_dialogs.h"
#include "support/yovo_list_driver.h"
#include "ui/yovo_list_view.h"

using yovo_list::RowPart;

namespace {
using Strings = std::vector<std::string>;

// Joins indexes with commas in their given order: {2, 0, 1} gives "2,0,1" and an empty vector
// gives "".
std::string join(const std::vector<int>& indexes) {
  std::string text;
  for (int i : indexes) text += (text.empty() ? "" : ",") + std::to_string(i);
  return text;
}

// Plays the screen that owns the list: each callback records its call and, when it answers yes,
// changes the items and builds the list again before it returns, as a screen that publishes a
// new state does.
class YovoListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    items = {"a", "b", "c"};
    rebuild();
    list.show();
    settle();
  }

  // Parameters are made fresh from the current items on each call, so a rebuild always shows what
  // the fixture holds.
  YovoListParams<std::string> params() {
    YovoListParams<std::string> p;
    p.title = "위치 목록:";
    p.items = items;
    // labelsAsked counts every label request; the large list test uses it to show that only shown
    // rows get labels.
    p.itemLabel = [this](int, const std::string& item) {
      ++labelsAsked;
      return item;
    };
    // Selecting a row is logged but never changes the items or asks for a rebuild.
    p.onSelect = [this](int index) {
      calls.push_back("select " + std::to_string(index));
      return true;
    };
    p.onAdd = [this](int index) {
      return record("add " + std::to_string(index),
                    [&] { items.insert(items.begin() + index, "new"); });
    };
    // `to` is counted before the row is removed: moving 0 to 3 in a,b,c erases "a", then inserts
    // at 3 - 1 = 2, giving b,c,a.
    p.onMove = [this](int from, int to) {
      return record("move " + std::to_string(from) + " " + std::to_string(to), [&] {
        const std::string item = items[from];
        items.erase(items.begin() + from);
        items.insert(items.begin() + (from < to ? to - 1 : to), item);
      });
    };
    // Erasing from the highest index down keeps earlier erasures from shifting later ones: {2,0,1}
    // erases 2, then 1, then 0.
    p.onDelete = [this](const std::vector<int>& indexes) {
      return record("delete " + join(indexes), [&] {
        auto sorted = indexes;
        std::sort(sorted.rbegin(), sorted.rend());
        for (int i : sorted) items.erase(items.begin() + i);
      });
    };
    p.height = 450;
    return p;
  }

  template <class Change>
  bool record(const std::string& call, Change change) {
    calls.push_back(call);
    // A refused change is still logged, but items stay and no rebuild happens, as with a screen
    // that said no.
    if (!answer) return false;
    change();
    if (rebuildInside) rebuild();
    return true;
  }

  void rebuild() { list.build(params()); }

  // Lets the layouts place new rows and the rows that were let go disappear.
  static void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Returns the button even when missing, after an EXPECT failure, since a value-returning helper
  // cannot use ASSERT.
  QToolButton* tool(const char* name) {
    auto* button = list.findChild<QToolButton*>(name);
    EXPECT_TRUE(button) << name;
    return button;
  }
  QWidget* viewport() { return list.view()->viewport(); }
  QScrollBar* scrollBar() { return list.view()->verticalScrollBar(); }
  void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
  }
  void click(int row, RowPart part) {
    yovo_list::click(&list, row, part);
    settle();
  }
  void toggle(std::initializer_list<int> indexes) {
    for (int i : indexes) click(i, RowPart::Toggle);
  }

  std::vector<int> highlighted() { return yovo_list::highlighted(&list); }
  Strings labels() {
    Strings shown;
    for (const QString& label : yovo_list::labels(&list)) shown.push_back(label.toStdString());
    return shown;
  }

  // Presses the handle of row `from`, moves to `target` (in the viewport) and lets go there.
  void drag(int from, QPoint target) {
    yovo_list::drag(&list, from, target);
    settle();
  }
  QRect rowRect(int index) {
    return list.view()->visualRect(list.view()->model()->index(index, 0));
  }
  // Four pixels under a row's bottom-left corner, for a drop after it; topOfRow is six pixels
  // inside a row's top, for a drop before it.
  QPoint belowRow(int index) { return rowRect(index).bottomLeft() + QPoint(5, 4); }
  QPoint topOfRow(int index) { return rowRect(index).topLeft() + QPoint(5, 6); }
  // Whether the row lies wholly inside the list area.
  bool inView(int index) { return viewport()->rect().contains(rowRect(index)); }

  // dialogs is declared before list, so it is constructed first and outlives the widget that holds
  // it.
  ScriptedDialogs dialogs;
  YovoListWidget list{dialogs};
  Strings items;
  int labelsAsked = 0;
  Strings calls;
  // answer decides whether the add, move and delete callbacks accept; rebuildInside whether they
  // rebuild before returning.
  bool answer = true;
  bool rebuildInside = true;
};

TEST_F(YovoListTest, ShowsTitleToolbarAndNumberedRows) {
  EXPECT_EQ(list.findChild<QLabel*>("title")->text(), "위치 목록:");
  EXPECT_EQ(list.height(), 450);
  // The view gets 370 of the list's 450 pixels; the title and toolbar stand above it.
  EXPECT_EQ(list.view()->height(), 370);

  const std::vector<std::pair<const char*, QString>> toolbar = {
      {"addLast", "맨 뒤에 추가"}, {"addFirst", "맨 앞에 추가"},    {"toggleAll", "전부 선택/해제"},
      {"selectAll", "전부 선택"},  {"clearSelection", "전부 해제"}, {"delete", "삭제"}};
  // Each toolbar button must stand to the right of the one before, starting left of x = 0.
  int left = -1;
  for (const auto& [name, tip] : toolbar) {
    // The tip names the key that does the same.
    EXPECT_EQ(tool(name)->toolTip(), name == std::string("delete") ? "삭제 (Delete)" : tip);
    EXPECT_EQ(tool(name)->accessibleName(), tip);
    EXPECT_TRUE(tool(name)->text().isEmpty()) << name;
    EXPECT_GT(tool(name)->x(), left) << name;
    left = tool(name)->x();
  }

  EXPECT_EQ(labels(), (Strings{"a", "b", "c"}));
  const yovo_list::PaintedRow second = yovo_list::painted(&list, 1);
  // A painted row shows its one-based number, then its label.
  EXPECT_EQ(second.texts, (QStringList{"2", "b"}));
  EXPECT_EQ(list.view()->model()->index(1, 0).data(Qt::AccessibleTextRole), "b");
  EXPECT_LT(rowRect(0).bottom(), rowRect(1).top());

  // The three buttons stand at the right edge of the card, left to right, each with its tip.
  const std::vector<std::pair<RowPart, QString>> rowButtons = {
      {RowPart::AddAfter, "뒤에 추가 (Insert)\n뒤에 붙여넣기 (Ctrl+V), 복제 (Ctrl+D)"},
      {RowPart::Toggle, "선택/해제 (Ctrl+Space)\n선택한 행 복사 (Ctrl+C), 잘라내기 (Ctrl+X)"},
      {RowPart::Move, "이동 (Alt+↑/↓)"}};
  left = yovo_list::where(&list, 1, RowPart::Label).x();
  for (const auto& [part, tip] : rowButtons) {
    const QPoint at = yovo_list::where(&list, 1, part);
    EXPECT_GT(at.x(), left) << tip.toStdString();
    EXPECT_TRUE(rowRect(1).contains(at)) << tip.toStdString();
    left = at.x();
    yovo_list::hover(&list, 1, part);
    EXPECT_EQ(QToolTip::text(), tip);
  }
  // The last row button, the move handle, sits within 40 pixels of the viewport's right edge.
  EXPECT_GT(left, viewport()->width() - 40);
}

TEST_F(YovoListTest, LongLabelsAreCutAndNumbersLineUp) {
  items = Strings(1200, "x");
  items[5] = std::string(400, 'w');
  rebuild();
  settle();
  const yovo_list::PaintedRow row = yovo_list::painted(&list, 5);
  ASSERT_EQ(row.texts.size(), 2);
  EXPECT_EQ(row.texts[0], "6");
  // The 400-character label is elided with an ellipsis (U+2026) instead of painted whole.
  EXPECT_TRUE(row.texts[1].endsWith(QChar(0x2026))) << row.texts[1].toStdString();
  EXPECT_LT(row.texts[1].size(), 400);
  // The last of 1200 rows is numbered "1200", four digits.
  EXPECT_EQ(yovo_list::painted(&list, 1199).texts, (QStringList{"1200", "x"}));
}

TEST_F(YovoListTest, EmptyListOffersOnlyAddingAndInverting) {
  items.clear();
  rebuild();
  settle();
  EXPECT_TRUE(tool("addLast")->isEnabled());
  EXPECT_TRUE(tool("addFirst")->isEnabled());
  EXPECT_TRUE(tool("toggleAll")->isEnabled());
  EXPECT_FALSE(tool("selectAll")->isEnabled());
  EXPECT_FALSE(tool("clearSelection")->isEnabled());
  EXPECT_FALSE(tool("delete")->isEnabled());

  click(tool("toggleAll"));
  EXPECT_TRUE(list.selected().empty());
  answer = false;
  // With adds refused, both toolbar adds on an empty list report index 0, where front and end are
  // one place.
  click(tool("addFirst"));
  click(tool("addLast"));
  EXPECT_EQ(calls, (Strings{"add 0", "add 0"}));
}

TEST_F(YovoListTest, SelectionButtonsFollowTheSelection) {
  click(tool("selectAll"));
  EXPECT_EQ(highlighted(), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(tool("selectAll")->isEnabled());
  EXPECT_TRUE(tool("clearSelection")->isEnabled());
  EXPECT_TRUE(tool("delete")->isEnabled());

  toggle({1});
  EXPECT_EQ(highlighted(), (std::vector<int>{0, 2}));
  EXPECT_TRUE(tool("selectAll")->isEnabled());
  // The row of the button is the current one, for the keys.
  EXPECT_EQ(list.view()->currentIndex().row(), 1);

  click(tool("clearSelection"));
  EXPECT_TRUE(highlighted().empty());
  EXPECT_FALSE(tool("clearSelection")->isEnabled());
  EXPECT_FALSE(tool("delete")->isEnabled());

  // Toggling the same row twice leaves nothing selected, and toggling never calls the screen.
  toggle({2, 2});
  EXPECT_TRUE(highlighted().empty());
  EXPECT_TRUE(calls.empty());
}

TEST_F(YovoListTest, InvertingSelectsEveryOtherRowAscending) {
  items = {"a", "b", "c", "d"};
  rebuild();
  settle();
  // Inverting {0, 2} among four rows gives {1, 3}, and list.selected() reports them ascending.
  toggle({2, 0});
  click(tool("toggleAll"));
  EXPECT_EQ(list.selected(), (std::vector<int>{1, 3}));
  EXPECT_EQ(highlighted(), (std::vector<int>{1, 3}));

  click(tool("selectAll"));
  click(tool("toggleAll"));
  EXPECT_TRUE(highlighted().empty());
}

struct AddCase {
  const char* name;
  const char* button;
  int row;  // whose "뒤에 추가" is clicked, or -1 for the toolbar button
  // The index the add callback must receive and where the new row must appear.
  int index;
};

class YovoListAddTest : public YovoListTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(YovoListAddTest, HighlightsTheNewRow) {
  for (bool inside : {true, false}) {
    SCOPED_TRACE(inside ? "rebuilt inside the callback" : "rebuilt after the callback");
    items = {"a", "b", "c"};
    calls.clear();
    rebuild();
    settle();
    // Set after the rebuild above, so only the add under test runs in the chosen mode.
    rebuildInside = inside;
    const AddCase& c = GetParam();
    if (c.row < 0)
      QTest::mouseClick(tool(c.button), Qt::LeftButton);
    else
      yovo_list::click(&list, c.row, RowPart::AddAfter);
    // When rebuilt after the callback, the new row must still end up highlighted once the list is
    // built again.
    if (!inside) rebuild();
    settle();
    EXPECT_EQ(calls, Strings{"add " + std::to_string(c.index)});
    EXPECT_EQ(labels().size(), 4u);
    EXPECT_EQ(labels()[c.index], "new");
    EXPECT_EQ(highlighted(), std::vector<int>{c.index});
  }
}

// Each case's name becomes the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Adds, YovoListAddTest,
                         ::testing::Values(AddCase{"AtTheEnd", "addLast", -1, 3},
                                           AddCase{"AtTheFront", "addFirst", -1, 0},
                                           AddCase{"AfterTheFirstRow", "addAfter", 0, 1},
                                           AddCase{"AfterTheLastRow", "addAfter", 2, 3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(YovoListTest, DragReportsPositionsCountedBeforeRemovalAndHighlightsTheMovedRow) {
  // Dropped below row 2 in a three-row list: the callback gets 3, the place before removal, and
  // the row lands at 2.
  drag(0, belowRow(2));
  EXPECT_EQ(calls, Strings{"move 0 3"});
  EXPECT_EQ(labels(), (Strings{"b", "c", "a"}));
  EXPECT_EQ(highlighted(), std::vector<int>{2});

  // Dropped on top of row 0, the last row moves to the front as "move 2 0".
  drag(2, topOfRow(0));
  EXPECT_EQ(calls, (Strings{"move 0 3", "move 2 0"}));
  EXPECT_EQ(labels(), (Strings{"a", "b", "c"}));
  EXPECT_EQ(highlighted(), std::vector<int>{0});
}

// dropTarget is the gap the row would land in, from 0 before the first row to 3 after the last of
// three.
TEST_F(YovoListTest, ALineShowsWhereTheDraggedRowWouldLand) {
  const QPoint handle = yovo_list::where(&list, 2, RowPart::Move);
  QTest::mousePress(viewport(), Qt::LeftButton, {}, handle);
  QTest::mouseMove(viewport(), topOfRow(0));
  ASSERT_TRUE(list.view()->isDragging());
  EXPECT_EQ(list.view()->dropTarget(), 0);
  QTest::mouseMove(viewport(), belowRow(0));
  EXPECT_EQ(list.view()->dropTarget(), 1);
  // Past the edges of the list: before the first row and after the last.
  QTest::mouseMove(viewport(), QPoint(5, -30));
  EXPECT_EQ(list.view()->dropTarget(), 0);
  QTest::mouseMove(viewport(), QPoint(viewport()->width() + 50, viewport()->height() + 30));
  EXPECT_EQ(list.view()->dropTarget(), 3);
  // Escape gives the drag up.
  QTest::keyClick(list.view(), Qt::Key_Escape);
  EXPECT_FALSE(list.view()->isDragging());
  // After Escape the drag is gone, so the release reports no move.
  QTest::mouseRelease(viewport(), Qt::LeftButton, {}, belowRow(2));
  settle();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(labels(), (Strings{"a", "b", "c"}));
}

TEST_F(YovoListTest, ADragScrollsWhileThePointerRestsAtAnEdge) {
  items.clear();
  for (int i = 0; i < 40; ++i) items.push_back("item " + std::to_string(i));
  rebuild();
  settle();
  ASSERT_EQ(scrollBar()->value(), 0);
  ASSERT_GT(scrollBar()->maximum(), 0);

  const QPoint handle = yovo_list::where(&list, 0, RowPart::Move);
  QTest::mousePress(viewport(), Qt::LeftButton, {}, handle);
  // Three pixels above the viewport's bottom, inside the band where a resting pointer scrolls.
  const QPoint bottomEdge(handle.x(), viewport()->height() - 3);
  QTest::mouseMove(viewport(), bottomEdge);
  // No more pointer moves: the list keeps scrolling on its own.
  ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar()->value() > 0; }));
  const int first = scrollBar()->value();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar()->value() > first; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar()->value() == scrollBar()->maximum(); }));
  // At the bottom of 40 rows the gap is 40, after the last row.
  EXPECT_EQ(list.view()->dropTarget(), 40);

  const QPoint topEdge(handle.x(), 2);
  QTest::mouseMove(viewport(), topEdge);
  const int bottom = scrollBar()->value();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar()->value() < bottom; }));
  QTest::mouseMove(viewport(), bottomEdge);
  ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar()->value() == scrollBar()->maximum(); }));
  QTest::mouseRelease(viewport(), Qt::LeftButton, {}, bottomEdge);
  settle();
  // Row 0 moved to gap 40 lands last, at row 39 once it is removed from the front, and is scrolled
  // into view.
  EXPECT_EQ(calls, Strings{"move 0 40"});
  EXPECT_EQ(labels().back(), "item 0");
  EXPECT_EQ(highlighted(), std::vector<int>{39});
  EXPECT_TRUE(inView(39));
}

// Resting at the edge speeds the scroll up, so that a drag can cross a long list, up to a limit.
TEST(YovoListView, EdgeScrollGrowsWithTheRestAndTheDepth) {
  // Each call gives the step from two growing arguments and the page height.
  const int page = 400;
  EXPECT_EQ(YovoListView::edgeScrollStep(1, 0, page), 2);
  // The sign of the first argument does not change the step: 1 and -1 both give 2.
  EXPECT_EQ(YovoListView::edgeScrollStep(-1, 0, page), 2);
  EXPECT_EQ(YovoListView::edgeScrollStep(20, 0, page), 12);
  EXPECT_EQ(YovoListView::edgeScrollStep(200, 0, page), 40);
  EXPECT_EQ(YovoListView::edgeScrollStep(20, 1000, page), 24);
  EXPECT_EQ(YovoListView::edgeScrollStep(20, 3000, page), 96);
  // However large both arguments grow, the step stops at four pages.
  EXPECT_EQ(YovoListView::edgeScrollStep(200, 60'000, page), 4 * page);
}

TEST_F(YovoListTest, OnlyAMovedHandleMovesARow) {
  toggle({1});
  // A click on the handle without any movement is not a drag.
  click(1, RowPart::Move);
  drag(1, rowRect(1).center());  // dropped where it stands
  // Below itself is the gap right after the row, which leaves it where it is, so no move is
  // reported.
  drag(1, belowRow(1));          // and just below itself: the same place

  // Pulling a row by its card moves nothing.
  QTest::mousePress(viewport(), Qt::LeftButton, {}, yovo_list::where(&list, 0, RowPart::Label));
  QTest::mouseMove(viewport(), belowRow(2));
  QTest::mouseRelease(viewport(), Qt::LeftButton, {}, belowRow(2));
  settle();

  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(labels(), (Strings{"a", "b", "c"}));
  // None of these gestures touched the selection of row 1.
  EXPECT_EQ(highlighted(), std::vector<int>{1});
}

struct DeleteCase {
  const char* name;
  // The case named Dismissed queues std::nullopt instead of a button index.
  std::optional<int> answer;
  bool deletes;
};

class YovoListDeleteTest : public YovoListTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(YovoListDeleteTest, AsksFirstAndDeletesOnlyOnYes) {
  toggle({2, 0, 1});
  dialogs.messageAnswers.push_back(GetParam().answer);
  click(tool("delete"));

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "선택된 항목(3개)을 정말로 삭제할까요?");
  EXPECT_EQ(dialogs.messages[0].buttons, (Strings{"예", "아니오"}));
  if (GetParam().deletes) {
    // The indexes come in the order the rows were toggled, 2, 0, 1, and a list rebuilt by the
    // delete has nothing selected.
    EXPECT_EQ(calls, Strings{"delete 2,0,1"});
    EXPECT_TRUE(labels().empty());
    EXPECT_TRUE(list.selected().empty());
  } else {
    EXPECT_TRUE(calls.empty());
    // Answered no or dismissed, the selection stays, shown ascending.
    EXPECT_EQ(highlighted(), (std::vector<int>{0, 1, 2}));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, YovoListDeleteTest,
                         ::testing::Values(DeleteCase{"Yes", 0, true}, DeleteCase{"No", 1, false},
                                           DeleteCase{"Dismissed", std::nullopt, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(YovoListTest, DeletingClearsTheSelectionOfTheShorterList) {
  toggle({2});
  dialogs.messageAnswers.push_back(0);
  click(tool("delete"));
  EXPECT_EQ(calls, Strings{"delete 2"});
  EXPECT_EQ(labels(), (Strings{"a", "b"}));
  EXPECT_TRUE(highlighted().empty());
  // Two rows remain unselected, so select all is offered again.
  EXPECT_TRUE(tool("selectAll")->isEnabled());
}

TEST_F(YovoListTest, ARefusedChangeKeepsTheSelection) {
  answer = false;
  toggle({1});
  click(tool("addLast"));
  click(0, RowPart::AddAfter);
  drag(0, belowRow(2));
  dialogs.messageAnswers.push_back(0);
  click(tool("delete"));
  // Every refused operation still reaches the screen: the toolbar add asks for 3, the add after
  // row 0 for 1, the drag for move 0 3 and the delete for row 1.
  EXPECT_EQ(calls, (Strings{"add 3", "add 1", "move 0 3", "delete 1"}));
  EXPECT_EQ(highlighted(), std::vector<int>{1});
}

TEST_F(YovoListTest, ARebuildThatNoOperationAskedForClearsTheSelection) {
  toggle({1});
  // The fixture's own rebuild is not the answer to an operation, so it drops the selection.
  rebuild();
  EXPECT_TRUE(highlighted().empty());
  EXPECT_TRUE(list.selected().empty());
}

TEST_F(YovoListTest, ClickingARowSelectsItForTheScreenOnly) {
  toggle({0});
  click(2, RowPart::Label);
  // Fifteen pixels into the card of row 1 is on its label, not its buttons.
  QTest::mouseClick(viewport(), Qt::LeftButton, {}, rowRect(1).topLeft() + QPoint(15, 15));
  EXPECT_EQ(calls, (Strings{"select 2", "select 1"}));
  EXPECT_EQ(highlighted(), std::vector<int>{0});

  // Between the cards, or let go off the button that was pressed: nothing.
  QTest::mouseClick(viewport(), Qt::LeftButton, {}, rowRect(1).topLeft() + QPoint(15, 1));
  QTest::mousePress(viewport(), Qt::LeftButton, {}, yovo_list::where(&list, 2, RowPart::Toggle));
  // Released on the label after pressing the toggle, the click counts for neither part.
  QTest::mouseRelease(viewport(), Qt::LeftButton, {}, yovo_list::where(&list, 2, RowPart::Label));
  settle();
  EXPECT_EQ(calls, (Strings{"select 2", "select 1"}));
  EXPECT_EQ(highlighted(), std::vector<int>{0});
}

TEST_F(YovoListTest, ADoubleClickOnARowButtonCountsTwice) {
  // As a window system sends it: press, release, double click (the second press), release.
  const QPoint at = yovo_list::where(&list, 1, RowPart::Toggle);
  QTest::mousePress(viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at);
  QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport()->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport(), &second);
  QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at);
  settle();
  // The double click event counts as the second press, so row 1 is toggled twice and ends
  // unselected.
  EXPECT_TRUE(highlighted().empty());
  click(1, RowPart::Toggle);
  EXPECT_EQ(highlighted(), std::vector<int>{1});
}

TEST_F(YovoListTest, TabReachesTheListOnceAndKeysMoveAndOpenTheCurrentRow) {
  items.push_back("d");
  rebuild();
  list.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  tool("addLast")->setFocus();

  Strings order;
  for (int i = 0; i < 6; ++i) {
    QWidget* focus = QApplication::focusWidget();
    order.push_back(focus->objectName().toStdString());
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  // The disabled buttons are passed by; then the list, and on round again.
  EXPECT_EQ(order,
            (Strings{"addLast", "addFirst", "toggleAll", "selectAll", "listView", "addLast"}));

  YovoListView* view = list.view();
  view->setFocus();
  EXPECT_EQ(view->currentIndex().row(), 0);
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Up);
  EXPECT_EQ(view->currentIndex().row(), 1);
  QTest::keyClick(view, Qt::Key_End);
  EXPECT_EQ(view->currentIndex().row(), 3);
  // Keys neither select: Space and Enter open the current row, like a click on it.
  QTest::keyClick(view, Qt::Key_Space);
  QTest::keyClick(view, Qt::Key_Home);
  QTest::keyClick(view, Qt::Key_Return);
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  // Space opens row 3 and Return opens row 0; none of the keys, Ctrl+A included, selects anything.
  EXPECT_EQ(calls, (Strings{"select 3", "select 0"}));
  EXPECT_TRUE(list.selected().empty());
  EXPECT_TRUE(highlighted().empty());
}

TEST_F(YovoListTest, KeysDoWhatTheRowButtonsDoForTheCurrentRow) {
  items.push_back("d");
  rebuild();
  list.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  YovoListView* view = list.view();
  view->setFocus();
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(view, k, modifiers);
    settle();
  };
  key(Qt::Key_Down);
  // Moves: one undo step each, the moved row stays the current one.
  key(Qt::Key_Down, Qt::AltModifier);
  // From row 1, Alt+Down reports "move 1 3", as drag positions are counted before removal, and row
  // 2 stays current.
  EXPECT_EQ(labels(), (Strings{"a", "c", "b", "d"}));
  EXPECT_EQ(view->currentIndex().row(), 2);
  key(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  key(Qt::Key_Up, Qt::AltModifier);
  // Ctrl+Shift+Up moves like Alt+Up; at row 0 the last Alt+Up reports no move.
  key(Qt::Key_Up, Qt::AltModifier);  // the first row goes no higher
  EXPECT_EQ(labels(), (Strings{"b", "a", "c", "d"}));
  EXPECT_EQ(calls, (Strings{"move 1 3", "move 2 1", "move 1 0"}));
  EXPECT_EQ(view->currentIndex().row(), 0);
  // A screen reader reads the rows in their new order.
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(view);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(read->child(i)->text(QAccessible::Name).toStdString(),
              labels()[static_cast<std::size_t>(i)]);
  }

  // Insert adds after the current row; the new row becomes the current one.
  key(Qt::Key_Insert);
  // The current row is 0, so the new row goes after it as "add 1" and becomes current.
  EXPECT_EQ(calls.back(), "add 1");
  EXPECT_EQ(view->currentIndex().row(), 1);

  // Ctrl+Space toggles; while rows are selected, Space toggles too instead of opening.
  list.build(params());  // a rebuild that no operation asked for: nothing selected
  settle();
  key(Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(list.selected(), (std::vector<int>{1}));
  key(Qt::Key_Down);
  key(Qt::Key_Space);
  EXPECT_EQ(list.selected(), (std::vector<int>{1, 2}));
  key(Qt::Key_Space);
  key(Qt::Key_Up);
  key(Qt::Key_Space);
  EXPECT_TRUE(list.selected().empty());
  // Three moves and the add: toggling with keys opened no row.
  EXPECT_EQ(calls.size(), 4u) << "nothing opened";

  // Delete asks about the selection, or about the current row when none is selected.
  key(Qt::Key_Space, Qt::ControlModifier);
  key(Qt::Key_End);
  key(Qt::Key_Space);
  dialogs.messageAnswers = {0};
  key(Qt::Key_Delete);
  EXPECT_EQ(dialogs.messages.back().text, "선택된 항목(2개)을 정말로 삭제할까요?");
  // Rows 1 and 4 were selected, current row first, so delete reports "1,4".
  EXPECT_EQ(calls.back(), "delete 1,4");
  key(Qt::Key_Home);
  dialogs.messageAnswers = {1};
  key(Qt::Key_Delete);
  EXPECT_EQ(dialogs.messages.back().text, "선택된 항목(1개)을 정말로 삭제할까요?");
  // The delete cleared the selection, so the question names the current row only, and "no" calls
  // nothing.
  EXPECT_EQ(calls.back(), "delete 1,4") << "answered no";
}

// What a screen reader does to a row is what the row's buttons do.
TEST_F(YovoListTest, ARowsAccessibleSelectionIsTheEditorsSelection) {
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list.view());
  ASSERT_NE(view, nullptr);
  QAccessibleInterface* row = view->child(1);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->actionInterface(), nullptr);
  const QStringList actions = row->actionInterface()->actionNames();
  ASSERT_TRUE(actions.contains(QAccessibleActionInterface::toggleAction()))
      << actions.join(',').toStdString();
  row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  settle();
  // The row's toggle action selects it in the editor, as its button does, and delete becomes
  // enabled.
  EXPECT_EQ(list.selected(), (std::vector<int>{1}));
  EXPECT_EQ(highlighted(), (std::vector<int>{1}));
  EXPECT_TRUE(tool("delete")->isEnabled());
  EXPECT_TRUE(view->child(1)->state().selected);
  row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  settle();
  EXPECT_TRUE(list.selected().empty());
  EXPECT_FALSE(tool("delete")->isEnabled());
}

TEST_F(YovoListTest, TheViewIsAListWhoseSelectionIsTheEditors) {
  toggle({2, 0});
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list.view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->role(), QAccessible::List);
  EXPECT_EQ(view->text(QAccessible::Name), "위치 목록:");
  ASSERT_EQ(view->childCount(), 3);
  std::vector<bool> selected;
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* row = view->child(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    // Rows are not checkable; selection is only in the selected state, here {true, false, true}
    // for toggled rows 0 and 2.
    EXPECT_FALSE(row->state().checkable) << i;
    selected.push_back(row->state().selected);
  }
  EXPECT_EQ(view->child(1)->text(QAccessible::Name), "b");
  EXPECT_EQ(selected, (std::vector<bool>{true, false, true}));
}

// A screen reader's user reaches the list and hears where in it they are; a row reads as focused
// only while the list itself has the focus.
TEST_F(YovoListTest, AScreenReaderGivesTheListTheFocusAndFindsItsCurrentRow) {
  QApplication::setActiveWindow(&list);
  list.view()->setCurrentIndex(list.view()->model()->index(1, 0));
  tool("addLast")->setFocus();
  settle();
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list.view());
  ASSERT_NE(view, nullptr);
  // Row 1 is current while addLast has the focus, so no row reads as focused.
  EXPECT_FALSE(view->child(1)->state().focused) << "current, but the focus is elsewhere";
  EXPECT_EQ(view->focusChild(), nullptr);

  // An assistive tool's "grab focus" is the list's set-focus action.
  ASSERT_NE(view->actionInterface(), nullptr);
  view->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  settle();

  EXPECT_TRUE(list.view()->hasFocus());
  EXPECT_TRUE(view->child(1)->state().focused);
  EXPECT_FALSE(view->child(0)->state().focused);
  // Once the list has the focus, the current row reads as focused and is its focus child.
  EXPECT_EQ(view->focusChild(), view->child(1));
}

TEST_F(YovoListTest, AddedAndMovedRowsComeIntoViewAndOtherChangesKeepTheScroll) {
  items.clear();
  for (int i = 0; i < 60; ++i) items.push_back("item " + std::to_string(i));
  rebuild();
  settle();
  scrollBar()->setValue(scrollBar()->maximum() / 2);
  const int middle = scrollBar()->value();
  ASSERT_GT(middle, 0);

  // A rebuild of the screen, a selection, a refused add: the list stays where it is.
  rebuild();
  settle();
  // Toggles the row in the middle of the viewport, which is on screen without scrolling.
  toggle({list.view()->indexAt(viewport()->rect().center()).row()});
  click(tool("selectAll"));
  answer = false;
  click(tool("addLast"));
  answer = true;
  // Rebuild, selection and a refused add all keep the scroll value.
  EXPECT_EQ(scrollBar()->value(), middle);
  // And so does a change that keeps the rows above: the first ones are the same rows.
  items.pop_back();
  // Dropping the last row keeps the rows above the viewport the same, so the scroll stays.
  rebuild();
  settle();
  EXPECT_EQ(scrollBar()->value(), middle);

  click(tool("addLast"));
  // After the pop 59 rows remain, so the new last row is 59; it is scrolled into view and
  // highlighted.
  EXPECT_TRUE(inView(59));
  EXPECT_EQ(highlighted(), std::vector<int>{59});
  click(tool("addFirst"));
  EXPECT_TRUE(inView(0));

  scrollBar()->setValue(0);
  drag(1, belowRow(3));
  // Row 1 dropped below row 3 reports "move 1 4" and lands at 3, which comes into view.
  EXPECT_EQ(calls.back(), "move 1 4");
  EXPECT_TRUE(inView(3));
}

// A long list costs no widget per row and makes only the labels that are shown, and every
// operation on it still works.
TEST_F(YovoListTest, TwentyThousandRowsAreShownWithAFewWidgets) {
  // The widget count of the three-row list, which the long list must not exceed.
  const int widgetsOfAShortList = static_cast<int>(list.findChildren<QWidget*>().size());
  items.clear();
  for (int i = 0; i < 20000; ++i) items.push_back("항목 " + std::to_string(i));
  for (int build = 0; build < 2; ++build) {
    labelsAsked = 0;
    rebuild();
    settle();
    // Both builds, the first and one that replaces it, ask for fewer than 100 labels.
    EXPECT_LT(labelsAsked, 100) << "build " << build;
  }
  EXPECT_EQ(static_cast<int>(list.findChildren<QWidget*>().size()), widgetsOfAShortList);
  EXPECT_EQ(list.view()->model()->rowCount(), 20000);

  click(tool("selectAll"));
  EXPECT_EQ(list.selected().size(), 20000u);
  toggle({19999});
  click(tool("toggleAll"));
  // Select all, deselect the last, invert: only row 19999 remains.
  EXPECT_EQ(list.selected(), std::vector<int>{19999});
  EXPECT_EQ(highlighted(), std::vector<int>{19999});

  click(19999, RowPart::Label);
  click(19999, RowPart::AddAfter);
  // Opening the last row and adding after it gives index 20000; the new row shows as number 20001.
  EXPECT_EQ(calls, (Strings{"select 19999", "add 20000"}));
  EXPECT_TRUE(inView(20000));
  EXPECT_EQ(yovo_list::painted(&list, 20000).texts, (QStringList{"20001", "new"}));
}
}  // namespace
