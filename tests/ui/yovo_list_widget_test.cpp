#include "ui/yovo_list_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "support/scripted_dialogs.h"
#include "ui/yovo_list_row.h"

namespace {
using Strings = std::vector<std::string>;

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

  YovoListParams<std::string> params() {
    YovoListParams<std::string> p;
    p.title = "위치 목록:";
    p.items = items;
    p.itemLabel = [](int, const std::string& item) { return item; };
    p.onSelect = [this](const Strings& given, int index) {
      EXPECT_EQ(given, items);
      calls.push_back("select " + std::to_string(index));
      return true;
    };
    p.onAdd = [this](const Strings& given, int index) {
      return record(given, "add " + std::to_string(index),
                    [&] { items.insert(items.begin() + index, "new"); });
    };
    p.onMove = [this](const Strings& given, int from, int to) {
      return record(given, "move " + std::to_string(from) + " " + std::to_string(to), [&] {
        const std::string item = items[from];
        items.erase(items.begin() + from);
        items.insert(items.begin() + (from < to ? to - 1 : to), item);
      });
    };
    p.onDelete = [this](const Strings& given, const std::vector<int>& indexes) {
      return record(given, "delete " + join(indexes), [&] {
        auto sorted = indexes;
        std::sort(sorted.rbegin(), sorted.rend());
        for (int i : sorted) items.erase(items.begin() + i);
      });
    };
    p.height = 450;
    return p;
  }

  template <class Change>
  bool record(const Strings& given, const std::string& call, Change change) {
    EXPECT_EQ(given, items) << call;
    calls.push_back(call);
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

  QToolButton* tool(const char* name) {
    auto* button = list.findChild<QToolButton*>(name, Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(button) << name;
    return button;
  }
  YovoListRow* row(int index) {
    auto* row = list.findChild<YovoListRow*>(QString("row%1").arg(index));
    EXPECT_TRUE(row) << index;
    return row;
  }
  QToolButton* rowButton(int index, const char* name) {
    return row(index)->findChild<QToolButton*>(name);
  }
  void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    settle();
  }
  void toggle(std::initializer_list<int> indexes) {
    for (int i : indexes) click(rowButton(i, "toggle"));
  }

  std::vector<int> highlighted() {
    std::vector<int> rows;
    for (auto* r : list.findChildren<YovoListRow*>())
      if (r->isChecked()) rows.push_back(r->index());
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  Strings labels() {
    auto rows = list.findChildren<YovoListRow*>();
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->index() < b->index(); });
    Strings shown;
    for (auto* r : rows) shown.push_back(r->findChild<QLabel*>("label")->text().toStdString());
    return shown;
  }

  // Presses the handle of row `from`, moves to `target` (global) and lets go there.
  void drag(int from, QPoint target) {
    QToolButton* handle = rowButton(from, "move");
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    QTest::mouseMove(handle, handle->mapFromGlobal(target));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(target));
    settle();
  }
  QPoint belowRow(int index) {
    return row(index)->mapToGlobal(QPoint(5, row(index)->height() + 4));
  }
  QPoint topOfRow(int index) { return row(index)->mapToGlobal(QPoint(5, 2)); }

  ScriptedDialogs dialogs;
  YovoListWidget list{dialogs};
  Strings items;
  Strings calls;
  bool answer = true;
  bool rebuildInside = true;
};

TEST_F(YovoListTest, ShowsTitleToolbarAndNumberedRows) {
  EXPECT_EQ(list.findChild<QLabel*>("title")->text(), "위치 목록:");
  EXPECT_EQ(list.height(), 450);
  EXPECT_EQ(list.findChild<QScrollArea*>("listArea")->height(), 370);

  const std::vector<std::pair<const char*, QString>> toolbar = {
      {"addLast", "맨 뒤에 추가"}, {"addFirst", "맨 앞에 추가"},    {"toggleAll", "전부 선택/해제"},
      {"selectAll", "전부 선택"},  {"clearSelection", "전부 해제"}, {"delete", "삭제"}};
  int left = -1;
  for (const auto& [name, tip] : toolbar) {
    EXPECT_EQ(tool(name)->toolTip(), tip);
    EXPECT_EQ(tool(name)->accessibleName(), tip);
    EXPECT_TRUE(tool(name)->text().isEmpty()) << name;
    EXPECT_GT(tool(name)->x(), left) << name;
    left = tool(name)->x();
  }

  EXPECT_EQ(labels(), (Strings{"a", "b", "c"}));
  EXPECT_EQ(row(1)->findChild<QLabel*>("number")->text(), "2");
  EXPECT_EQ(row(1)->accessibleName(), "b");
  EXPECT_LT(row(0)->y(), row(1)->y());
  const std::vector<std::pair<const char*, QString>> rowButtons = {
      {"addAfter", "뒤에 추가"}, {"toggle", "선택/해제"}, {"move", "이동"}};
  for (const auto& [name, tip] : rowButtons) {
    EXPECT_EQ(rowButton(1, name)->toolTip(), tip);
    EXPECT_EQ(rowButton(1, name)->accessibleName(), tip);
  }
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

  click(tool("clearSelection"));
  EXPECT_TRUE(highlighted().empty());
  EXPECT_FALSE(tool("clearSelection")->isEnabled());
  EXPECT_FALSE(tool("delete")->isEnabled());

  toggle({2, 2});
  EXPECT_TRUE(highlighted().empty());
  EXPECT_TRUE(calls.empty());
}

TEST_F(YovoListTest, InvertingSelectsEveryOtherRowAscending) {
  items = {"a", "b", "c", "d"};
  rebuild();
  settle();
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
    rebuildInside = inside;
    const AddCase& c = GetParam();
    QTest::mouseClick(c.row < 0 ? tool(c.button) : rowButton(c.row, c.button), Qt::LeftButton);
    if (!inside) rebuild();
    settle();
    EXPECT_EQ(calls, Strings{"add " + std::to_string(c.index)});
    EXPECT_EQ(labels().size(), 4u);
    EXPECT_EQ(labels()[c.index], "new");
    EXPECT_EQ(highlighted(), std::vector<int>{c.index});
  }
}

INSTANTIATE_TEST_SUITE_P(Adds, YovoListAddTest,
                         ::testing::Values(AddCase{"AtTheEnd", "addLast", -1, 3},
                                           AddCase{"AtTheFront", "addFirst", -1, 0},
                                           AddCase{"AfterTheFirstRow", "addAfter", 0, 1},
                                           AddCase{"AfterTheLastRow", "addAfter", 2, 3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(YovoListTest, DragReportsPositionsCountedBeforeRemovalAndHighlightsTheMovedRow) {
  drag(0, belowRow(2));
  EXPECT_EQ(calls, Strings{"move 0 3"});
  EXPECT_EQ(labels(), (Strings{"b", "c", "a"}));
  EXPECT_EQ(highlighted(), std::vector<int>{2});

  drag(2, topOfRow(0));
  EXPECT_EQ(calls, (Strings{"move 0 3", "move 2 0"}));
  EXPECT_EQ(labels(), (Strings{"a", "b", "c"}));
  EXPECT_EQ(highlighted(), std::vector<int>{0});
}

TEST_F(YovoListTest, RowsMakeRoomUnderThePointerWhileDragging) {
  const int firstTop = row(0)->y();
  const int secondTop = row(1)->y();
  QToolButton* handle = rowButton(2, "move");
  QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
  QTest::mouseMove(handle, handle->mapFromGlobal(topOfRow(0)));
  settle();
  EXPECT_EQ(row(0)->y(), secondTop);
  EXPECT_LT(row(2)->y(), secondTop);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(topOfRow(0)));
  settle();
  EXPECT_EQ(row(0)->y(), firstTop);
}

TEST_F(YovoListTest, OnlyAMovedHandleMovesARow) {
  toggle({1});
  click(rowButton(1, "move"));
  drag(1, row(1)->mapToGlobal(row(1)->rect().center()));  // dropped where it stands

  QTest::mousePress(row(0), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(row(0), row(0)->mapFromGlobal(belowRow(2)));
  QTest::mouseRelease(row(0), Qt::LeftButton, {}, row(0)->mapFromGlobal(belowRow(2)));
  settle();

  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(labels(), (Strings{"a", "b", "c"}));
  EXPECT_EQ(highlighted(), std::vector<int>{1});
}

struct DeleteCase {
  const char* name;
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
    EXPECT_EQ(calls, Strings{"delete 2,0,1"});
    EXPECT_TRUE(labels().empty());
    EXPECT_TRUE(list.selected().empty());
  } else {
    EXPECT_TRUE(calls.empty());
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
  EXPECT_TRUE(tool("selectAll")->isEnabled());
}

TEST_F(YovoListTest, ARefusedChangeKeepsTheSelection) {
  answer = false;
  toggle({1});
  click(tool("addLast"));
  click(rowButton(0, "addAfter"));
  drag(0, belowRow(2));
  dialogs.messageAnswers.push_back(0);
  click(tool("delete"));
  EXPECT_EQ(calls, (Strings{"add 3", "add 1", "move 0 3", "delete 1"}));
  EXPECT_EQ(highlighted(), std::vector<int>{1});
}

TEST_F(YovoListTest, ARebuildThatNoOperationAskedForClearsTheSelection) {
  toggle({1});
  rebuild();
  EXPECT_TRUE(highlighted().empty());
  EXPECT_TRUE(list.selected().empty());
}

TEST_F(YovoListTest, ClickingARowSelectsItForTheScreenOnly) {
  toggle({0});
  click(row(2));
  QTest::mouseClick(row(1), Qt::LeftButton, {},
                    row(1)->findChild<QLabel*>("label")->geometry().center());
  EXPECT_EQ(calls, (Strings{"select 2", "select 1"}));
  EXPECT_EQ(highlighted(), std::vector<int>{0});
}

TEST_F(YovoListTest, TabVisitsToolbarThenRowsTopToBottom) {
  items.push_back("d");  // a row made by a later build takes its place in the order as well
  rebuild();
  list.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  tool("addLast")->setFocus();

  Strings order;
  for (int i = 0; i < 20; ++i) {
    QWidget* focus = QApplication::focusWidget();
    QString name = focus->objectName();
    if (qobject_cast<YovoListRow*>(focus->parentWidget()))
      name = focus->parentWidget()->objectName() + "/" + name;
    order.push_back(name.toStdString());
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(order, (Strings{"addLast", "addFirst",      "toggleAll",   "selectAll",
                            "row0",    "row0/addAfter", "row0/toggle", "row0/move",
                            "row1",    "row1/addAfter", "row1/toggle", "row1/move",
                            "row2",    "row2/addAfter", "row2/toggle", "row2/move",
                            "row3",    "row3/addAfter", "row3/toggle", "row3/move"}));
}
}  // namespace
