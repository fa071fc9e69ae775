#include "ui/yovo_list_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "cubit/dialogs.h"
#include "ui/yovo_list_icons.h"
#include "ui/media_preview.h"
#include "ui/yovo_list_row.h"

namespace {
bool contains(const std::vector<int>& indexes, int index) {
  return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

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
  connect(addLast_, &QToolButton::clicked, this, [this] { add(count()); });
  connect(addFirst_, &QToolButton::clicked, this, [this] { add(0); });
  connect(toggleAll_, &QToolButton::clicked, this, &YovoListWidget::invertSelection);
  connect(selectAll_, &QToolButton::clicked, this, &YovoListWidget::selectAll);
  connect(clearSelection_, &QToolButton::clicked, this, &YovoListWidget::clearSelection);
  connect(delete_, &QToolButton::clicked, this, &YovoListWidget::deleteSelected);

  auto* top = new QHBoxLayout;
  top->addWidget(title_, 1);
  for (QWidget* w :
       std::initializer_list<QWidget*>{addLast_, addFirst_, separator(), toggleAll_, selectAll_,
                                       clearSelection_, separator(), delete_})
    top->addWidget(w);

  rowArea_ = new QWidget;
  rowLayout_ = new QVBoxLayout(rowArea_);
  rowLayout_->setContentsMargins(4, 4, 4, 4);
  rowLayout_->setSpacing(6);
  rowLayout_->addStretch();
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("listArea");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(rowArea_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(scroll_);
  redraw();
}

void YovoListWidget::build(YovoListModel model) {
  if (drag_) endDrag();
  pressedRow_ = -1;
  model_ = std::move(model);
  ++builds_;
  refresh();
}

// The rule of every rebuild: show what the last operation asked for, then forget it.
void YovoListWidget::refresh() {
  refreshPending_ = false;
  selected_ = std::exchange(nextSelected_, {});
  std::erase_if(selected_, [n = count()](int i) { return i < 0 || i >= n; });
  redraw();
  // Once per build; a change of the selection alone looks at no file.
  recheckMedia();
}

void YovoListWidget::recheckMedia() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i]->setMedia(model_.mediaPath ? findMedia(*model_.mediaPath, model_.labels[i])
                                        : MediaFile{});
  }
}

void YovoListWidget::redraw() {
  title_->setText(QString::fromStdString(model_.title));
  if (model_.height > 0) {
    setFixedHeight(qRound(model_.height));
    scroll_->setFixedHeight(std::max(0, qRound(model_.height) - 80));
  }

  // Rows are reused: a rebuild may come from inside a row's own click handler, and reuse keeps
  // the keyboard focus where it was.
  const auto n = static_cast<std::size_t>(count());
  const bool grew = rows_.size() < n;
  while (rows_.size() < n) rows_.push_back(newRow());
  while (rows_.size() > n) {
    YovoListRow* row = rows_.back();
    rows_.pop_back();
    rowLayout_->removeWidget(row);
    row->hide();
    row->deleteLater();
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int index = static_cast<int>(i);
    rows_[i]->setItem(index, QString::fromStdString(model_.labels[i]), contains(selected_, index));
  }

  selectAll_->setEnabled(selected_.size() != n);
  clearSelection_->setEnabled(!selected_.empty());
  delete_->setEnabled(!selected_.empty());

  // New rows join the focus chain at the window's end; Tab is to reach them in their place.
  if (!grew) return;
  QWidget* previous = delete_;
  for (YovoListRow* row : rows_) {
    for (QWidget* w : std::initializer_list<QWidget*>{row, row->addAfterButton(),
                                                      row->toggleButton(), row->moveButton()}) {
      setTabOrder(previous, w);
      previous = w;
    }
  }
}

YovoListRow* YovoListWidget::newRow() {
  auto* row = new YovoListRow(rowArea_);
  row->setObjectName(QString("row%1").arg(rows_.size()));
  connect(row, &YovoListRow::clicked, this, [this, row] { select(row->index()); });
  connect(row->addAfterButton(), &QToolButton::clicked, this,
          [this, row] { add(row->index() + 1); });
  connect(row->toggleButton(), &QToolButton::clicked, this, [this, row] { toggle(row->index()); });
  row->moveButton()->installEventFilter(this);
  rowLayout_->insertWidget(static_cast<int>(rows_.size()), row);
  row->show();
  return row;
}

// Runs an operation's callback. The screen usually rebuilds this list from inside the callback;
// on a true answer `next` is then shown at once on the changed items, or else by the rebuild that
// follows.
void YovoListWidget::ask(const std::function<bool()>& callback, std::vector<int> next) {
  QPointer<YovoListWidget> self(this);
  const int builds = builds_;
  if (!callback() || !self) return;
  nextSelected_ = std::move(next);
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
  if (auto onSelect = model_.onSelect) onSelect(index);
}

void YovoListWidget::add(int index) {
  if (auto onAdd = model_.onAdd) ask([&] { return onAdd(index); }, {index});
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
  nextSelected_.clear();
  for (int i = 0; i < count(); ++i)
    if (!contains(selected_, i)) nextSelected_.push_back(i);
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

// A drag is driven by the mouse events of the "이동" handles, which the pressed button keeps.
bool YovoListWidget::eventFilter(QObject* watched, QEvent* event) {
  auto* row = qobject_cast<YovoListRow*>(watched->parent());
  if (!row || watched != row->moveButton()) return QFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      if (drag_) endDrag();
      pressedRow_ = row->index();
      pressY_ = rowArea_->mapFromGlobal(mouse->globalPosition().toPoint()).y();
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (pressedRow_ < 0 || !(mouse->buttons() & Qt::LeftButton)) return false;
      const QPoint pos = rowArea_->mapFromGlobal(mouse->globalPosition().toPoint());
      if (!drag_) startDrag(pressedRow_);
      dragTo(pos);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      pressedRow_ = -1;
      if (drag_) drop(rowArea_->mapFromGlobal(mouse->globalPosition().toPoint()));
      return true;
    }
    default:
      return false;
  }
}

// The row leaves the layout and follows the pointer; a gap of its height stands in for it.
void YovoListWidget::startDrag(int from) {
  rowLayout_->activate();
  Drag drag{rows_[from], from, from, 0, {}, nullptr};
  drag.grabY = pressY_ - drag.row->y();
  for (YovoListRow* row : rows_) drag.centers.push_back(row->geometry().center().y());
  // A box layout puts no spacing next to a spacer, so the gap carries it.
  drag.gap = new QSpacerItem(0, drag.row->height() + rowLayout_->spacing(), QSizePolicy::Minimum,
                             QSizePolicy::Fixed);
  rowLayout_->removeWidget(drag.row);
  rowLayout_->insertItem(from, drag.gap);
  drag.row->raise();
  drag_ = std::move(drag);
}

void YovoListWidget::dragTo(QPoint pos) {
  Drag& drag = *drag_;
  drag.to = static_cast<int>(
      std::count_if(drag.centers.begin(), drag.centers.end(), [&](int y) { return y < pos.y(); }));
  rowLayout_->removeItem(drag.gap);
  rowLayout_->insertItem(drag.to > drag.from ? drag.to - 1 : drag.to, drag.gap);
  const int top = std::clamp(pos.y() - drag.grabY, 0, rowArea_->height() - drag.row->height());
  drag.row->move(drag.row->x(), top);
  scroll_->ensureVisible(0, std::clamp(pos.y(), 0, rowArea_->height()), 0, drag.row->height());
}

void YovoListWidget::drop(QPoint pos) {
  dragTo(pos);
  const int from = drag_->from;
  const int to = drag_->to;
  endDrag();
  // A row dropped where it already stands changes nothing; asking would still publish a state.
  if (to == from || to == from + 1) return;
  if (auto onMove = model_.onMove) ask([&] { return onMove(from, to); }, {from < to ? to - 1 : to});
}

void YovoListWidget::endDrag() {
  rowLayout_->removeItem(drag_->gap);
  delete drag_->gap;
  rowLayout_->insertWidget(drag_->from, drag_->row);
  drag_.reset();
}
