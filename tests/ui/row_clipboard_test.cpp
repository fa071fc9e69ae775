/*
 * Tests the list editor's copy, cut, paste, duplicate and delete commands, by key and from the
 * row's context menu, on a YovoListWidget of three strings. The fixture plays the screen: rebuild
 * builds the list through textListParams, whose store callback takes the whole new list, counts
 * one edit and builds the list again before returning, so `edits` counts stored changes and
 * `items` is what the screen holds. Each action is followed by settle, so rows let go by a rebuild
 * are deleted before the next check. SetUp clears the clipboard, and TearDown closes any menu left
 * open and checks that every scripted dialog answer was used.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contents/accompany_contents.h"
#include "screens/list_params.h"
#include "support/scripted_dialogs.h"
#include "support/yovo_list_driver.h"
#include "ui/yovo_list_view.h"
#include "ui/yovo_list_widget.h"

// Named, not anonymous: the files of a test binary are compiled together in batches.
namespace row_clipboard_test {

// The clipboard's commands of the list editor, by key and from the row's menu, on a list of texts
// that a screen edits through ListEditing: each change is one stored edit.

using Strings = std::vector<std::string>;

class RowClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing first means no test starts with rows or text from another, which matters where an
    // empty clipboard must offer nothing.
    QGuiApplication::clipboard()->clear();
    items = {"a", "b", "c"};
    rebuild();
    list.show();
    settle();
  }
  void TearDown() override {
    // A menu left open by a failed test goes with it.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    settle();
    EXPECT_TRUE(dialogs.allUsed());
  }

  // The screen: stores each edit and builds the list again from inside the callback.
  void rebuild() {
    owner = std::make_shared<int>(0);
    list.build(textListParams("POI 목록:", 450, owner,
                              texts(dialogs, items, {.hint = "POI 입력"}, [this](Strings next) {
                                // The store callback replaces the list, counts the edit and
                                // rebuilds inside the callback, as a screen that publishes a new
                                // state does.
                                items = std::move(next);
                                ++edits;
                                rebuild();
                              })));
  }

  // Deleted widgets only go away when DeferredDelete events are delivered, which processEvents
  // alone does not do outside a running event loop.
  static void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  YovoListView* view() { return list.view(); }
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys are kept as int in the case tables, hence the cast back to Qt::Key.
    QTest::keyClick(view(), static_cast<Qt::Key>(key), modifiers);
    settle();
  }
  void current(int row) {
    // showRow makes the row the view's current one, which is what the commands act on when nothing
    // is selected.
    list.showRow(row);
    settle();
  }
  int currentRow() { return view()->currentIndex().row(); }
  void toggle(std::initializer_list<int> rows) {
    // Rows are toggled in the given order, so a test can select out of list order and check that
    // output comes back in list order.
    for (int row : rows) yovo_list::click(&list, row, yovo_list::RowPart::Toggle);
    settle();
  }
  std::vector<int> highlighted() { return yovo_list::highlighted(&list); }
  static std::string clipboardRows() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // "-" stands for no rows format on the clipboard at all, as distinct from an empty payload.
    return data && data->hasFormat(kRowsMimeType) ? data->data(kRowsMimeType).toStdString() : "-";
  }
  static std::string clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }
  static void setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
  // A right click on `row`: the desktop follows the press with a context menu event.
  void rightClick(int row) {
    const QPoint at = yovo_list::where(&list, row, yovo_list::RowPart::Label);
    QTest::mouseClick(view()->viewport(), Qt::RightButton, {}, at);
    // QTest's click sends only press and release, so the context menu event follows it by hand, at
    // the same viewport point and its global position.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view()->viewport(), &event);
    settle();
  }
  // Null when no popup is open or the popup is not a QMenu.
  static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  static QStringList actionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) texts << action->text();
    return texts;
  }
  static QAction* action(QMenu* menu, const char* name) {
    QAction* found = menu->findChild<QAction*>(name);
    // EXPECT rather than ASSERT, since gtest's fatal assertions only work in functions returning
    // void; a missing entry is reported and null returned.
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Picks the entry with the pointer, as a user does; the menu closes.
  static void choose(QMenu* menu, const char* name) {
    QAction* entry = action(menu, name);
    // A disabled entry would ignore the click, so the test stops here instead of checking a change
    // that could not happen.
    ASSERT_TRUE(entry->isEnabled()) << name;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    settle();
  }

  ScriptedDialogs dialogs;
  YovoListWidget list{dialogs};
  // A new owner is made for each build and handed to the list parameters with it.
  std::shared_ptr<int> owner;
  Strings items;
  int edits = 0;
};

TEST_F(RowClipboardTest, CopyTakesTheSelectionOrElseTheCurrentRow) {
  current(1);
  key(Qt::Key_C, Qt::ControlModifier);
  // The rows format holds an indented JSON array; the text is one row per line, each ending in a
  // newline.
  EXPECT_EQ(clipboardRows(), "[\n  \"b\"\n]");
  EXPECT_EQ(clipboardText(), "b\n");

  toggle({2, 0});
  key(Qt::Key_C, Qt::ControlModifier);
  // Toggled as 2 then 0, the rows still come out as "a" then "c".
  EXPECT_EQ(clipboardRows(), "[\n  \"a\",\n  \"c\"\n]") << "in the list's order";
  EXPECT_EQ(clipboardText(), "a\nc\n");
  EXPECT_EQ(edits, 0);
  EXPECT_EQ(highlighted(), (std::vector<int>{0, 2})) << "a copy keeps the selection";
}

TEST_F(RowClipboardTest, CutTakesTheRowsAwayInOneEditWithoutAQuestion) {
  toggle({0, 2});
  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(items, Strings{"b"});
  EXPECT_EQ(edits, 1);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(clipboardText(), "a\nc\n");
  // Rows 0 and 2 go, leaving only "b", which becomes current at row 0.
  EXPECT_EQ(currentRow(), 0) << "the row that took the first one's place";

  // Back in after the current row, selected, the last of them current.
  key(Qt::Key_V, Qt::ControlModifier);
  // Pasted after current row 0 ("b"), so "a" and "c" land at rows 1 and 2.
  EXPECT_EQ(items, (Strings{"b", "a", "c"}));
  EXPECT_EQ(edits, 2);
  EXPECT_EQ(highlighted(), (std::vector<int>{1, 2}));
  EXPECT_EQ(currentRow(), 2);
}

TEST_F(RowClipboardTest, EveryKeyOfTheCommandsDoesItsCommand) {
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    Strings items;  // after the key on row 1 ("b"), with "x" on the clipboard
    int currentRow;
  };
  // Each case starts from "a","b","c" with row 1 current and "x" as clipboard text.
  const Case cases[] = {
      {"Ctrl+V pastes after the row", Qt::Key_V, Qt::ControlModifier, {"a", "b", "x", "c"}, 2},
      {"Shift+Insert pastes too", Qt::Key_Insert, Qt::ShiftModifier, {"a", "b", "x", "c"}, 2},
      {"Ctrl+D duplicates the row after it",
       Qt::Key_D,
       Qt::ControlModifier,
       {"a", "b", "b", "c"},
       2},
      {"Ctrl+X cuts the row", Qt::Key_X, Qt::ControlModifier, {"a", "c"}, 1},
      {"Shift+Delete cuts too", Qt::Key_Delete, Qt::ShiftModifier, {"a", "c"}, 1},
      {"Ctrl+C copies and changes nothing", Qt::Key_C, Qt::ControlModifier, {"a", "b", "c"}, 1},
      {"Ctrl+Insert copies too", Qt::Key_Insert, Qt::ControlModifier, {"a", "b", "c"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    items = {"a", "b", "c"};
    // The rebuild goes through the fixture directly, not the store callback, so it adds no edit;
    // edits is reset after it anyway.
    rebuild();
    edits = 0;
    setClipboardText("x");
    current(1);
    key(c.key, c.modifiers);
    EXPECT_EQ(items, c.items);
    // A case that leaves three items changed nothing and must have stored no edit; every other one
    // stored exactly one.
    EXPECT_EQ(edits, c.items.size() == 3 ? 0 : 1);
    EXPECT_EQ(currentRow(), c.currentRow);
  }
}

TEST_F(RowClipboardTest, PasteGoesToTheEndOfAnEmptyListAndNothingComesOfAnEmptyClipboard) {
  // The clipboard was cleared in SetUp, so this paste has nothing to take.
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edits, 0);

  items = {};
  rebuild();
  // Two lines of text become two rows, added at the end of the empty list.
  setClipboardText("p01\np02\n");
  view()->setFocus();
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(items, (Strings{"p01", "p02"}));
  EXPECT_EQ(edits, 1);
}

TEST_F(RowClipboardTest, ARefusedPasteSaysWhyAndChangesNothing) {
  // A JSON record of another kind, which this list of texts refuses with a one-button message.
  setClipboardText("[{\"name\": \"안내데스크\"}]");
  current(0);
  // The queued answer is the one the refusal message takes; the message keeps its text and buttons
  // for the checks below.
  dialogs.messageAnswers.push_back(0);
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(items, (Strings{"a", "b", "c"}));
  EXPECT_EQ(edits, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("이 목록에 넣을 수 있는 항목이 아닙니다"),
            std::string::npos)
      << dialogs.messages[0].text;
  EXPECT_EQ(dialogs.messages[0].buttons, Strings{"확인"});
}

TEST_F(RowClipboardTest, RecordsGoUnderTheEditorsOwnTypeAndAsTheirText) {
  using contents::Place;
  using contents::PlacePtr;
  Place desk;
  // The quotes in the name make the expected text carry JSON escapes.
  desk.name = "안내 \"데스크\"";
  std::vector<PlacePtr> places{std::make_shared<const Place>(desk)};
  YovoListWidget placeList(dialogs);
  placeList.build(listParams<PlacePtr>(
      "장소 목록:", 450, [](int, const PlacePtr& place) { return place->name; }, owner,
      ListEditing<PlacePtr>{.items = places, .store = [](auto) {}, .askNew = {}, .askChanged = {}},
      [](int) {}));
  placeList.show();
  placeList.showRow(0);
  QTest::keyClick(placeList.view(), Qt::Key_C, Qt::ControlModifier);
  // The expected text is built by the same record conversion and indentation, and both clipboard
  // formats must equal it.
  const std::string expected =
      contents::indentedText(contents::Json::array({contents::record::toTree(*places[0])}));
  EXPECT_EQ(clipboardRows(), expected);
  EXPECT_EQ(clipboardText(), expected);
}

TEST_F(RowClipboardTest, TheRowsMenuOffersTheCommandsWithTheirKeysToScreenReadersToo) {
  setClipboardText("x");
  rightClick(1);
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr) << "a right click opens the row's menu";
  EXPECT_EQ(currentRow(), 1) << "on the row that was clicked";
  // Separators are left out of the texts, so this is the order of the five commands only.
  EXPECT_EQ(actionTexts(menu), (QStringList{"복사", "잘라내기", "붙여넣기", "복제", "삭제"}));

  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Name), "POI 목록 행 메뉴");
  const struct {
    const char* name;
    QString text;
    QString keys;
  } entries[] = {{"copyAction", "복사", "Ctrl+C"},
                 {"cutAction", "잘라내기", "Ctrl+X"},
                 {"pasteAction", "붙여넣기", "Ctrl+V"},
                 {"duplicateAction", "복제", "Ctrl+D"},
                 {"deleteAction", "삭제", "Del"}};
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.name);
    QAction* command = action(menu, entry.name);
    EXPECT_EQ(command->shortcut().toString(), entry.keys);
    EXPECT_TRUE(command->isShortcutVisibleInContextMenu());
    EXPECT_TRUE(command->isEnabled());
    // Accessible children follow menu->actions(), separators included, so the action's index there
    // is its child index.
    const int child = static_cast<int>(menu->actions().indexOf(command));
    QAccessibleInterface* item = reader->child(child);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), entry.text);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
  }

  // Chosen with the pointer, the entry runs its command and closes the menu; duplicating row 1
  // stores one edit.
  choose(menu, "duplicateAction");
  EXPECT_EQ(openMenu(), nullptr);
  EXPECT_EQ(items, (Strings{"a", "b", "b", "c"}));
  EXPECT_EQ(edits, 1);
}

// Unlike Ctrl+X, the menu's delete asks first; answer 0 confirms, so row 2 ("c") goes.
TEST_F(RowClipboardTest, TheMenusDeleteAsksItsQuestion) {
  rightClick(2);
  ASSERT_NE(openMenu(), nullptr);
  dialogs.messageAnswers.push_back(0);
  choose(openMenu(), "deleteAction");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "선택된 항목(1개)을 정말로 삭제할까요?");
  EXPECT_EQ(items, (Strings{"a", "b"}));
}

TEST_F(RowClipboardTest, TheKeyboardOpensTheCurrentRowsMenu) {
  struct Case {
    const char* what;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"Shift+F10", [this] { key(Qt::Key_F10, Qt::ShiftModifier); }},
      {"the Menu key, which the desktop hands over with the pointer's place",
       [this] {
         // The keyboard event carries a point far outside the list, yet the menu must still open
         // under the current row.
         QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(-50, -50), QPoint(-50, -50));
         QApplication::sendEvent(view(), &event);
         settle();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    current(2);
    c.open();
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Under the current row, not where the pointer happens to be.
    const QRect row = view()->visualRect(view()->currentIndex());
    // Two pixels of slack below the row's rectangle allow the menu to sit just under its bottom
    // edge.
    EXPECT_TRUE(QRect(view()->viewport()->mapToGlobal(row.topLeft()), row.size())
                    .adjusted(0, 0, 0, 2)
                    .contains(menu->pos()))
        << menu->pos().x() << "," << menu->pos().y();
    // The keys go on in the menu: Escape closes it, back on the list.
    QTest::keyClick(menu, Qt::Key_Escape);
    settle();
    EXPECT_EQ(openMenu(), nullptr);
  }
}

TEST_F(RowClipboardTest, BelowTheRowsTheMenuOnlyPastesAtTheEnd) {
  // Nothing to paste: nothing offered.
  QContextMenuEvent below(QContextMenuEvent::Mouse, QPoint(40, view()->viewport()->height() - 4),
                          view()->viewport()->mapToGlobal(QPoint(40, 0)));
  QApplication::sendEvent(view()->viewport(), &below);
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  for (const char* name :
       {"copyAction", "cutAction", "pasteAction", "duplicateAction", "deleteAction"})
    EXPECT_FALSE(action(menu, name)->isEnabled()) << name;
  menu->close();
  settle();

  // With text on the clipboard, paste is offered below the rows and adds at the end.
  setClipboardText("z");
  QApplication::sendEvent(view()->viewport(), &below);
  menu = openMenu();
  ASSERT_NE(menu, nullptr);
  choose(menu, "pasteAction");
  EXPECT_EQ(items, (Strings{"a", "b", "c", "z"}));
}

}  // namespace row_clipboard_test
