#pragma once

#include <QFrame>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cubit/clipboard_text.h"

class Dialogs;
class QLabel;
class QMenu;
class QToolButton;
class YovoListRows;
class YovoListView;

// Where a list stood when one of its items was opened. The item's screen replaces the list's
// screen, and coming back builds a new list editor, which takes up the same place. The window
// keeps them by the location of the list's screen.
struct OpenedRow {
  int scroll;
  int row;
  int rows;  // the list's length then: a list of another length is another list
};
using OpenedRows = QHash<QString, OpenedRow>;

// What one build of the list editor shows and whom it asks, with the items already bound into the
// callbacks. Every callback answers whether it made the change (onSelect's answer is ignored).
struct YovoListCallbacks {
  std::string title;
  int count = 0;
  // The label of the item at `index`; asked only for the rows that are shown.
  std::function<std::string(int index)> label;
  std::function<bool(int index)> onSelect;
  std::function<bool(int index)> onAdd;  // the new item is to end up at `index`
  // `toIndex` counts positions before the item is taken out: 0 to the number of items.
  std::function<bool(int fromIndex, int toIndex)> onMove;
  std::function<bool(const std::vector<int>& indexes)> onDelete;
  // The rows at `indexes` as the clipboard takes them.
  std::function<ClipboardText(const std::vector<int>& indexes)> onCopy;
  // Inserts the clipboard's rows so that the first stands at `index`; a text that is not rows of
  // this list is refused through `dialogs`. Answers the number of rows inserted.
  std::function<int(int index, const ClipboardText& clip, Dialogs& dialogs)> onPaste;
  // A copy of the row at `index` right after it.
  std::function<bool(int index)> onDuplicate;
  double height = 0;  // of the whole panel; the list area is 80 less
  // Given: the labels name media files beside this content file, which the rows check.
  std::optional<std::string> mediaPath;
};

// The parameters that a screen gives on every build, for items of any type.
template <class T>
struct YovoListParams {
  std::string title;
  std::vector<T> items;
  std::function<std::string(int index, const T& item)> itemLabel;
  // As in YovoListCallbacks.
  std::function<bool(int index)> onSelect;
  std::function<bool(int index)> onAdd;
  std::function<bool(int fromIndex, int toIndex)> onMove;
  std::function<bool(const std::vector<int>& indexes)> onDelete;
  std::function<ClipboardText(const std::vector<int>& indexes)> onCopy;
  std::function<int(int index, const ClipboardText& clip, Dialogs& dialogs)> onPaste;
  std::function<bool(int index)> onDuplicate;
  double height = 0;
  std::optional<std::string> mediaPath;
};

// The list editor: shows the items as numbered rows, keeps a selection of rows and hands every
// change of the list to the screen's callbacks. The screen builds it again on each of its own
// rebuilds (also from inside a callback); each build shows the selection that the last operation
// asked for and forgets it, so a rebuild that no operation asked for leaves nothing selected.
//
// The rows are a model shown in a list view whose delegate paints them: a list of any length
// costs the same few widgets.
class YovoListWidget : public QFrame {
  Q_OBJECT
 public:
  // `dialogs` asks for the confirmation of a delete.
  explicit YovoListWidget(Dialogs& dialogs, QWidget* parent = nullptr);

  void build(YovoListCallbacks model);
  template <class T>
  void build(const YovoListParams<T>& params);

  // Where this list keeps the row that it opens, under `key`: coming back to a new list editor
  // with the same key shows that row again.
  void keepOpenedRowIn(OpenedRows* rows, QString key);

  // Looks again whether the media files that the rows name exist, as every build does.
  void recheckMedia();

  // The indexes of the highlighted rows, in the order in which they were selected.
  const std::vector<int>& selected() const { return selected_; }

  // The list area with the rows.
  YovoListView* view() const { return view_; }
  // Makes `row` the current row, in view, with the keyboard on the list.
  void showRow(int row);
  // True once, for the first build after one of this list's items was open: the focus belongs
  // back on that row.
  bool takeFocusBack() { return std::exchange(tookUpOpenedItem_, false); }

  // The row's menu, as a right click or the Menu key opens it, at `globalPos`; `row` -1 is the
  // list's menu (below its rows). The menu goes when it closes.
  QMenu* showMenu(int row, QPoint globalPos);

 private:
  int count() const { return model_.count; }
  void refresh();
  void showSelection();
  // Takes the view's selection, changed by someone else, as the editor's.
  void adoptSelection();
  void ask(const std::function<bool()>& callback, std::vector<int> next,
           std::optional<int> reveal = {});
  // What an operation shows once it made its change: the selection and the row to scroll to.
  struct Landing {
    std::vector<int> selected;
    std::optional<int> reveal;
  };
  // As above, for an operation that knows where the rows landed only once it is done.
  void askAndLand(const std::function<bool()>& callback, const std::function<Landing()>& landing);
  void takeUpOpenedItem();

  void select(int index);
  void add(int index);
  void move(int from, int to);
  void toggle(int index);
  void selectAll();
  void clearSelection();
  void invertSelection();
  void deleteSelected();
  // Delete, with its question; without a selection, of `row`.
  void deleteAt(int row);
  // The rows that the clipboard's commands take: the selection, or else `row`.
  std::vector<int> chosenRows(int row) const;
  void copyRows(int row);
  void cutRows(int row);
  void paste(int row);
  void duplicate(int row);

  Dialogs& dialogs_;
  YovoListCallbacks model_;
  std::vector<int> selected_;
  std::vector<int> nextSelected_;
  std::optional<int> reveal_;  // the row to scroll to at the next refresh
  int builds_ = 0;
  bool tookUpOpenedItem_ = false;
  bool showingSelection_ = false;  // the view's selection changes by the editor's own doing
  bool refreshPending_ = false;
  OpenedRows* openedRows_ = nullptr;
  QString openedKey_;

  QLabel* title_;
  QWidget* toolbar_;
  QToolButton* addLast_;
  QToolButton* addFirst_;
  QToolButton* toggleAll_;
  QToolButton* selectAll_;
  QToolButton* clearSelection_;
  QToolButton* delete_;
  YovoListRows* rows_;
  YovoListView* view_;
};

template <class T>
void YovoListWidget::build(const YovoListParams<T>& params) {
  // One shared copy serves every callback of this build, however long a callback keeps it.
  auto items = std::make_shared<const std::vector<T>>(params.items);
  YovoListCallbacks model;
  model.title = params.title;
  model.count = static_cast<int>(items->size());
  model.label = [items, f = params.itemLabel](int index) { return f(index, (*items)[index]); };
  model.onSelect = params.onSelect;
  model.onAdd = params.onAdd;
  model.onMove = params.onMove;
  model.onDelete = params.onDelete;
  model.onCopy = params.onCopy;
  model.onPaste = params.onPaste;
  model.onDuplicate = params.onDuplicate;
  model.height = params.height;
  model.mediaPath = params.mediaPath;
  build(std::move(model));
}
