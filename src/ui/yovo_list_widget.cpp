#include "ui/yovo_list_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QItemSelection>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "cubit/dialogs.h"
#include "ui/accessible_roles.h"
#include "ui/yovo_list_delegate.h"
#include "ui/yovo_list_icons.h"
#include "ui/yovo_list_rows.h"
#include "ui/yovo_list_view.h"

namespace {
QFrame* separator() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

YovoListWidget::YovoListWidget(Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), dialogs_(dialogs) {
  setFrameShape(QFrame::StyledPanel);

  title_ = new QLabel(this);
  title_->setObjectName("title");
  title_->setTextFormat(Qt::PlainText);
  QFont font = title_->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.3);
  title_->setFont(font);

  addLast_ = yovoIconButton(this, "addLast", "맨 뒤에 추가", YovoListIcon::Plus, 22);
  addFirst_ = yovoIconButton(this, "addFirst", "맨 앞에 추가", YovoListIcon::PlusInCircle, 22);
  toggleAll_ = yovoIconButton(this, "toggleAll", "전부 선택/해제", YovoListIcon::Check, 22);
  selectAll_ = yovoIconButton(this, "selectAll", "전부 선택", YovoListIcon::DoubleCheck, 22);
  clearSelection_ =
      yovoIconButton(this, "clearSelection", "전부 해제", YovoListIcon::StruckCheck, 22);
  delete_ = yovoIconButton(this, "delete", "삭제", YovoListIcon::Bin, 22);
  delete_->setToolTip("삭제 (Delete)");
  connect(addLast_, &QToolButton::clicked, this, [this] { add(count()); });
  connect(addFirst_, &QToolButton::clicked, this, [this] { add(0); });
  connect(toggleAll_, &QToolButton::clicked, this, &YovoListWidget::invertSelection);
  connect(selectAll_, &QToolButton::clicked, this, &YovoListWidget::selectAll);
  connect(clearSelection_, &QToolButton::clicked, this, &YovoListWidget::clearSelection);
  connect(delete_, &QToolButton::clicked, this, &YovoListWidget::deleteSelected);

  // One toolbar per list, named by it: a screen with two lists has two of each button.
  toolbar_ = new QWidget(this);
  toolbar_->setObjectName("listToolbar");
  auto* tools = new QHBoxLayout(toolbar_);
  tools->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w :
       std::initializer_list<QWidget*>{addLast_, addFirst_, separator(), toggleAll_, selectAll_,
                                       clearSelection_, separator(), delete_})
    tools->addWidget(w);
  auto* top = new QHBoxLayout;
  top->addWidget(title_, 1);
  top->addWidget(toolbar_);

  rows_ = new YovoListRows(this);
  view_ = new YovoListView(this);
  view_->setObjectName("listView");
  view_->setModel(rows_);
  YovoListDelegate* rowButtons = view_->delegate();
  connect(rowButtons, &YovoListDelegate::rowClicked, this, &YovoListWidget::select);
  connect(rowButtons, &YovoListDelegate::addAfterClicked, this, [this](int row) { add(row + 1); });
  connect(rowButtons, &YovoListDelegate::toggleClicked, this, &YovoListWidget::toggle);
  connect(view_, &YovoListView::openRequested, this, &YovoListWidget::select);
  connect(view_, &YovoListView::moveRequested, this, &YovoListWidget::move);
  // A screen reader selects rows through the view itself: that is the editor's selection too.
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!showingSelection_) adoptSelection();
  });
  connect(view_, &YovoListView::addAfterRequested, this,
          [this](int row) { add(row < 0 ? count() : row + 1); });
  connect(view_, &YovoListView::toggleRequested, this, &YovoListWidget::toggle);
  connect(view_, &YovoListView::deleteRequested, this, &YovoListWidget::deleteAt);
  connect(view_, &YovoListView::copyRequested, this, &YovoListWidget::copyRows);
  connect(view_, &YovoListView::cutRequested, this, &YovoListWidget::cutRows);
  connect(view_, &YovoListView::pasteRequested, this, &YovoListWidget::paste);
  connect(view_, &YovoListView::duplicateRequested, this, &YovoListWidget::duplicate);
  connect(view_, &YovoListView::menuRequested, this, &YovoListWidget::showMenu);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_);
  refresh();
}

void YovoListWidget::build(YovoListCallbacks model) {
  view_->cancelDrag();
  model_ = std::move(model);
  ++builds_;
  title_->setText(QString::fromStdString(model_.title));
  const QString title = QString::fromStdString(model_.title);
  view_->setAccessibleName(title);
  toolbar_->setAccessibleName(servingName(title, "도구"));
  if (model_.height > 0) {
    setFixedHeight(qRound(model_.height));
    view_->setFixedHeight(std::max(0, qRound(model_.height) - 80));
  }
  // Once per build; a change of the selection alone looks at no file.
  {
    // Rows that go take their selection with them; the editor's selection is set right after.
    const QScopedValueRollback showing(showingSelection_, true);
    rows_->setRows(model_.count, model_.label, model_.mediaPath);
  }
  refresh();
  if (builds_ == 1) takeUpOpenedItem();
}

// The rule of every rebuild: show what the last operation asked for, then forget it.
void YovoListWidget::refresh() {
  refreshPending_ = false;
  selected_ = std::exchange(nextSelected_, {});
  std::erase_if(selected_, [n = count()](int i) { return i < 0 || i >= n; });
  showSelection();
  const auto n = static_cast<std::size_t>(count());
  selectAll_->setEnabled(selected_.size() != n);
  clearSelection_->setEnabled(!selected_.empty());
  delete_->setEnabled(!selected_.empty());
  view_->setSelecting(!selected_.empty());
  // A row that was just added or moved comes into view, as the current row: the keys go on
  // from there.
  if (reveal_) {
    const QModelIndex index = rows_->index(*std::exchange(reveal_, std::nullopt));
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    view_->scrollTo(index);
  }
}

// The view's selection is the one that the screen shows: the highlight is painted from it, and a
// screen reader reads the same.
void YovoListWidget::showSelection() {
  std::vector<int> sorted = selected_;
  std::sort(sorted.begin(), sorted.end());
  QItemSelection selection;
  for (std::size_t first = 0; first < sorted.size();) {
    std::size_t last = first;
    while (last + 1 < sorted.size() && sorted[last + 1] == sorted[last] + 1) ++last;
    selection.select(rows_->index(sorted[first]), rows_->index(sorted[last]));
    first = last + 1;
  }
  QItemSelectionModel* model = view_->selectionModel();
  const QScopedValueRollback showing(showingSelection_, true);
  // Cleared first: replacing a selection at once compares each of its ranges with each new one.
  model->clearSelection();
  model->select(selection, QItemSelectionModel::Select);
}

void YovoListWidget::adoptSelection() {
  // Rows still chosen keep their order; rows newly chosen follow in the list's order.
  const QModelIndexList chosen = view_->selectionModel()->selectedIndexes();
  std::vector<bool> isChosen(static_cast<std::size_t>(count()));
  for (const QModelIndex& index : chosen) isChosen[static_cast<std::size_t>(index.row())] = true;
  nextSelected_.clear();
  for (int i : selected_) {
    if (isChosen[static_cast<std::size_t>(i)]) {
      nextSelected_.push_back(i);
      isChosen[static_cast<std::size_t>(i)] = false;
    }
  }
  for (int i = 0; i < count(); ++i) {
    if (isChosen[static_cast<std::size_t>(i)]) nextSelected_.push_back(i);
  }
  refresh();
}

void YovoListWidget::recheckMedia() { rows_->recheckMedia(); }

void YovoListWidget::showRow(int row) {
  if (row < 0 || row >= count()) return;
  // A list just made is not laid out yet: the rows first, for the scroll range.
  view_->doItemsLayout();
  const QModelIndex index = rows_->index(row);
  view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  view_->scrollTo(index);
  view_->setFocus(Qt::OtherFocusReason);
}

void YovoListWidget::keepOpenedRowIn(OpenedRows* rows, QString key) {
  openedRows_ = rows;
  openedKey_ = std::move(key);
}

void YovoListWidget::takeUpOpenedItem() {
  if (openedRows_ == nullptr) return;
  const auto found = openedRows_->constFind(openedKey_);
  if (found == openedRows_->constEnd()) return;
  const OpenedRow opened = *found;
  openedRows_->remove(openedKey_);
  if (opened.rows != count()) return;
  // The view is not shown yet: lay the rows out now for the scroll range.
  view_->doItemsLayout();
  view_->verticalScrollBar()->setValue(opened.scroll);
  const QModelIndex index = rows_->index(opened.row);
  view_->scrollTo(index);
  view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  tookUpOpenedItem_ = true;
}

// Runs an operation's callback. The screen usually rebuilds this list from inside the callback;
// on a true answer `next` is then shown at once on the changed items, or else by the rebuild that
// follows, and the row `reveal` is scrolled into view.
void YovoListWidget::ask(const std::function<bool()>& callback, std::vector<int> next,
                         std::optional<int> reveal) {
  askAndLand(callback, [&] { return Landing{std::move(next), reveal}; });
}

void YovoListWidget::askAndLand(const std::function<bool()>& callback,
                                const std::function<Landing()>& landing) {
  QPointer<YovoListWidget> self(this);
  const int builds = builds_;
  if (!callback() || !self) return;
  Landing landed = landing();
  nextSelected_ = std::move(landed.selected);
  reveal_ = landed.reveal;
  if (builds_ != builds) {
    refresh();
  } else if (!refreshPending_) {
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
      if (refreshPending_) refresh();
    });
  }
}

void YovoListWidget::select(int index) {
  if (openedRows_ != nullptr) {
    openedRows_->insert(openedKey_, {view_->verticalScrollBar()->value(), index, count()});
  }
  if (auto onSelect = model_.onSelect) onSelect(index);
}

void YovoListWidget::add(int index) {
  if (auto onAdd = model_.onAdd) ask([&] { return onAdd(index); }, {index}, index);
}

void YovoListWidget::move(int from, int to) {
  // A row dropped where it already stands changes nothing; asking would still publish a state.
  if (to == from || to == from + 1) return;
  const int landed = from < to ? to - 1 : to;
  if (auto onMove = model_.onMove) ask([&] { return onMove(from, to); }, {landed}, landed);
}

void YovoListWidget::toggle(int index) {
  nextSelected_ = selected_;
  if (!std::erase(nextSelected_, index)) nextSelected_.push_back(index);
  refresh();
}

void YovoListWidget::selectAll() {
  nextSelected_.clear();
  for (int i = 0; i < count(); ++i) nextSelected_.push_back(i);
  refresh();
}

void YovoListWidget::clearSelection() {
  nextSelected_.clear();
  refresh();
}

void YovoListWidget::invertSelection() {
  std::vector<bool> chosen(static_cast<std::size_t>(count()));
  for (int i : selected_) chosen[static_cast<std::size_t>(i)] = true;
  nextSelected_.clear();
  for (int i = 0; i < count(); ++i)
    if (!chosen[static_cast<std::size_t>(i)]) nextSelected_.push_back(i);
  refresh();
}

void YovoListWidget::deleteSelected() {
  const std::vector<int> indexes = selected_;
  const auto onDelete = model_.onDelete;
  if (indexes.empty() || !onDelete) return;
  const auto answer =
      dialogs_.message("선택된 항목(" + std::to_string(indexes.size()) + "개)을 정말로 삭제할까요?",
                       {"예", "아니오"});
  if (answer != 0) return;
  ask([&] { return onDelete(indexes); }, {});
}

void YovoListWidget::deleteAt(int row) {
  // Without a selection, the focused row is the one to go.
  if (selected_.empty() && row >= 0) {
    nextSelected_ = {row};
    refresh();
  }
  deleteSelected();
}

std::vector<int> YovoListWidget::chosenRows(int row) const {
  if (!selected_.empty()) return selected_;
  if (row >= 0 && row < count()) return {row};
  return {};
}

namespace {
// What the clipboard holds for a paste: the editor's own rows when there, and the plain text.
ClipboardText clipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ClipboardText clip;
  if (data == nullptr) return clip;
  if (data->hasFormat(kRowsMimeType)) clip.rows = data->data(kRowsMimeType).toStdString();
  clip.text = data->text().toStdString();
  return clip;
}
}  // namespace

void YovoListWidget::copyRows(int row) {
  const std::vector<int> rows = chosenRows(row);
  if (rows.empty() || !model_.onCopy) return;
  const ClipboardText clip = model_.onCopy(rows);
  auto* data = new QMimeData;
  if (clip.rows) data->setData(kRowsMimeType, QByteArray::fromStdString(*clip.rows));
  data->setText(QString::fromStdString(clip.text));
  QGuiApplication::clipboard()->setMimeData(data);
}

void YovoListWidget::cutRows(int row) {
  const std::vector<int> rows = chosenRows(row);
  const auto onDelete = model_.onDelete;
  if (rows.empty() || !model_.onCopy || !onDelete) return;
  copyRows(row);
  // No question: the rows are on the clipboard, and one undo brings them back. The current row
  // is the one that took the place of the first that went.
  const int left = count() - static_cast<int>(rows.size());
  const int first = *std::min_element(rows.begin(), rows.end());
  ask([&] { return onDelete(rows); }, {},
      left > 0 ? std::optional<int>(std::min(first, left - 1)) : std::nullopt);
}

void YovoListWidget::paste(int row) {
  const auto onPaste = model_.onPaste;
  if (!onPaste) return;
  const ClipboardText clip = clipboardText();
  if (!clip.rows && clip.text.empty()) return;
  // After the row, or at the end of the list.
  const int index = row >= 0 && row < count() ? row + 1 : count();
  int pasted = 0;
  askAndLand(
      [&] {
        pasted = onPaste(index, clip, dialogs_);
        return pasted > 0;
      },
      [&] {
        // The pasted rows come selected, the last of them current: the next paste follows it.
        Landing landed{{}, index + pasted - 1};
        for (int i = index; i < index + pasted; ++i) landed.selected.push_back(i);
        return landed;
      });
}

void YovoListWidget::duplicate(int row) {
  const auto onDuplicate = model_.onDuplicate;
  if (row < 0 || row >= count() || !onDuplicate) return;
  ask([&] { return onDuplicate(row); }, {row + 1}, row + 1);
}

QMenu* YovoListWidget::showMenu(int row, QPoint globalPos) {
  auto* menu = new QMenu(this);
  menu->setObjectName("rowMenu");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setAccessibleName(servingName(QString::fromStdString(model_.title), "행 메뉴"));
  const bool hasRows = !chosenRows(row).empty();
  const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
  const bool canPaste = model_.onPaste && clip != nullptr &&
                        (clip->hasFormat(kRowsMimeType) || !clip->text().isEmpty());
  // The keys stand beside the commands, as in the window's menu: the menu teaches them.
  const auto command = [&](const char* name, const QString& text, const QKeySequence& key,
                           bool enabled, void (YovoListWidget::*run)(int)) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutVisibleInContextMenu(true);
    action->setEnabled(enabled);
    // Queued: the menu is gone before the command asks a question or rebuilds the list.
    connect(
        action, &QAction::triggered, this, [this, row, run] { (this->*run)(row); },
        Qt::QueuedConnection);
  };
  command("copyAction", "복사", QKeySequence::Copy, hasRows && model_.onCopy,
          &YovoListWidget::copyRows);
  command("cutAction", "잘라내기", QKeySequence::Cut, hasRows && model_.onCopy && model_.onDelete,
          &YovoListWidget::cutRows);
  command("pasteAction", "붙여넣기", QKeySequence::Paste, canPaste, &YovoListWidget::paste);
  command("duplicateAction", "복제", QKeySequence(Qt::CTRL | Qt::Key_D),
          row >= 0 && model_.onDuplicate, &YovoListWidget::duplicate);
  menu->addSeparator();
  command("deleteAction", "삭제", QKeySequence(Qt::Key_Delete), hasRows && model_.onDelete,
          &YovoListWidget::deleteAt);
  menu->popup(globalPos);
  return menu;
}
