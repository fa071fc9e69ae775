#include "ui/yovo_list_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "ui/accessible_roles.h"
#include "ui/yovo_list_delegate.h"

namespace {
// How near the top or bottom edge the pointer makes a drag scroll the list.
constexpr int kScrollEdge = 24;
}  // namespace

YovoListView::YovoListView(QWidget* parent) : QListView(parent) {
  installAccessibleRoles();
  delegate_ = new YovoListDelegate(this);
  setItemDelegate(delegate_);
  // Every row has the height of the first: the view never asks each row for its size.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::MultiSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  // The cards lie on the panel's background, as they always have.
  viewport()->setBackgroundRole(QPalette::Window);
  // For the hover look of the row buttons and the handle's cursor.
  setMouseTracking(true);

  connect(delegate_, &YovoListDelegate::handlePressed, this, [this](int row, QPoint pos) {
    pressedHandle_ = row;
    pressPos_ = pos;
  });
  edgeScroll_.setInterval(30);
  connect(&edgeScroll_, &QTimer::timeout, this, &YovoListView::scrollAtEdge);
}

QItemSelectionModel::SelectionFlags YovoListView::selectionCommand(const QModelIndex&,
                                                                   const QEvent*) const {
  return QItemSelectionModel::NoUpdate;
}

int YovoListView::dropPosition(QPoint pos) const {
  const int n = model() == nullptr ? 0 : model()->rowCount();
  if (n == 0) return 0;
  const QModelIndex under = indexAt(QPoint(viewport()->width() / 2, pos.y()));
  if (!under.isValid()) return pos.y() < visualRect(model()->index(0, 0)).top() ? 0 : n;
  // Every row whose middle lies above the pointer comes before the drop.
  return under.row() + (pos.y() > visualRect(under).center().y() ? 1 : 0);
}

void YovoListView::cancelDrag() {
  pressedHandle_ = -1;
  if (!drag_) return;
  drag_.reset();
  edgeScroll_.stop();
  delegate_->setDraggedRow(-1);
  viewport()->unsetCursor();
  viewport()->update();
}

void YovoListView::keyPressEvent(QKeyEvent* event) {
  if (drag_ && event->key() == Qt::Key_Escape) {
    cancelDrag();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    event->ignore();
    return;
  }
  const int row = currentIndex().isValid() ? currentIndex().row() : -1;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const bool moving =
      modifiers == Qt::AltModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
  // Before the keys below: Shift+Insert pastes, Ctrl+Insert copies and Shift+Delete cuts.
  if (event->matches(QKeySequence::Copy)) {
    emit copyRequested(row);
    return;
  }
  if (event->matches(QKeySequence::Cut)) {
    emit cutRequested(row);
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    emit pasteRequested(row);
    return;
  }
  if (event->key() == Qt::Key_D && modifiers == Qt::ControlModifier) {
    emit duplicateRequested(row);
    return;
  }
  if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
    requestMenuFromKeyboard();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (row < 0) break;
      if (!event->isAutoRepeat()) emit openRequested(row);
      return;
    case Qt::Key_Space:
      if (row < 0) break;
      if (event->isAutoRepeat()) return;
      if (modifiers == Qt::ControlModifier || selecting_) {
        emit toggleRequested(row);
      } else {
        emit openRequested(row);
      }
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (!moving) break;
      // One row up, or past the next one down: positions count before the row is taken out.
      if (const int to = event->key() == Qt::Key_Up ? row - 1 : row + 2;
          row >= 0 && to >= 0 && to <= model()->rowCount()) {
        emit moveRequested(row, to);
      }
      return;
    case Qt::Key_Insert:
      emit addAfterRequested(row);
      return;
    case Qt::Key_Delete:
      emit deleteRequested(row);
      return;
    default:
      break;
  }
  QListView::keyPressEvent(event);
}

void YovoListView::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (event->reason() != QContextMenuEvent::Mouse) {
    // The Menu key: the platform gives the pointer's place, but the menu belongs to the row.
    requestMenuFromKeyboard();
    return;
  }
  cancelDrag();
  // A right click makes its row the current one, as a left click does; below the rows it is the
  // list's menu.
  const QModelIndex index = indexAt(event->pos());
  if (index.isValid() && index != currentIndex()) {
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    setAutoScroll(autoScroll);
  }
  emit menuRequested(index.isValid() ? index.row() : -1, event->globalPos());
}

void YovoListView::requestMenuFromKeyboard() {
  const QModelIndex current = currentIndex();
  QPoint at(0, 0);
  if (current.isValid()) {
    scrollTo(current);
    const QRect row = visualRect(current);
    at = QPoint(row.left() + 24, row.bottom());
  }
  emit menuRequested(current.isValid() ? current.row() : -1, viewport()->mapToGlobal(at));
}

void YovoListView::mousePressEvent(QMouseEvent* event) {
  cancelDrag();
  // The delegate tells whether the press took a handle.
  QListView::mousePressEvent(event);
  // A press on a row's button makes the row the current one too, as a press on its card does;
  // without scrolling, so that the button stays under the pointer.
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid() && index != currentIndex()) {
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    setAutoScroll(autoScroll);
  }
}

void YovoListView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The row buttons count every click, as tool buttons do; a double click is two.
  mousePressEvent(event);
}

void YovoListView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  delegate_->setHover(pos);
  if (pressedHandle_ >= 0 && (event->buttons() & Qt::LeftButton)) {
    if (!drag_) {
      const QRect row = visualRect(model()->index(pressedHandle_, 0));
      drag_ = Drag{pressedHandle_, pressedHandle_, pressPos_.y() - row.top(), pos};
      delegate_->setDraggedRow(pressedHandle_);
      viewport()->setCursor(Qt::ClosedHandCursor);
      edgeRest_.invalidate();
      edgeScroll_.start();
    }
    dragTo(pos);
    return;
  }
  const QRect item = visualRect(indexAt(pos));
  if (item.isValid() && delegate_->partAt(item, pos) == YovoListDelegate::Part::Move)
    viewport()->setCursor(Qt::OpenHandCursor);
  else
    viewport()->unsetCursor();
  QListView::mouseMoveEvent(event);
}

void YovoListView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressedHandle_ >= 0) {
    pressedHandle_ = -1;
    delegate_->clearPress();
    if (!drag_) return;
    dragTo(event->position().toPoint());
    const Drag drag = *drag_;
    cancelDrag();
    emit moveRequested(drag.from, drag.to);
    return;
  }
  QListView::mouseReleaseEvent(event);
  delegate_->clearPress();
}

bool YovoListView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) delegate_->setHover(std::nullopt);
  return QListView::viewportEvent(event);
}

void YovoListView::scrollContentsBy(int dx, int dy) {
  QListView::scrollContentsBy(dx, dy);
  // The rows moved under a pointer that stayed.
  if (drag_) dragTo(drag_->pos);
}

void YovoListView::dragTo(QPoint pos) {
  drag_->pos = pos;
  drag_->to = dropPosition(pos);
  viewport()->update();
}

// Runs while a drag lasts, so that the list goes on scrolling while the pointer rests at an edge;
// the further past the edge, the faster.
void YovoListView::scrollAtEdge() {
  if (!drag_) return;
  const int y = drag_->pos.y();
  const int bottomEdge = viewport()->height() - kScrollEdge;
  const int depth = y < kScrollEdge ? y - kScrollEdge : y > bottomEdge ? y - bottomEdge : 0;
  if (depth == 0) {
    edgeRest_.invalidate();
    return;
  }
  if (!edgeRest_.isValid()) edgeRest_.start();
  const int step = edgeScrollStep(depth, edgeRest_.elapsed(), viewport()->height());
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + (depth < 0 ? -step : step));
}

int YovoListView::edgeScrollStep(int depth, qint64 restedMs, int page) {
  const double base = std::min(40, 2 + std::abs(depth) / 2);
  const double step = base * std::exp2(std::min<double>(restedMs, 10'000) / 1000.0);
  return static_cast<int>(std::min(step, 4.0 * std::max(page, 1)));
}

int YovoListView::boundaryY(int position) const {
  const int n = model()->rowCount();
  if (n == 0) return 2;
  // In the middle of the gap above the row at `position`, or below the last row.
  if (position < n) return visualRect(model()->index(position, 0)).top() + 1;
  return visualRect(model()->index(n - 1, 0)).bottom() + 1;
}

void YovoListView::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  if (!drag_) return;
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::Antialiasing);

  // The dragged row follows the pointer; its place shows it faded.
  const QModelIndex from = model()->index(drag_->from, 0);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualRect(from);
  option.rect.moveTop(drag_->pos.y() - drag_->grabY);
  if (selectionModel()->isSelected(from)) option.state |= QStyle::State_Selected;
  painter.setOpacity(0.85);
  delegate_->setDraggedRow(-1);
  delegate_->paint(&painter, option, from);
  painter.setOpacity(1);

  // Where the row would land, above all.
  const QColor color = palette().color(QPalette::Highlight);
  const int y = boundaryY(drag_->to);
  painter.setPen(QPen(color, 2));
  painter.drawLine(QPointF(12, y), QPointF(viewport()->width() - 8, y));
  painter.setBrush(color);
  painter.drawEllipse(QPointF(8, y), 3.5, 3.5);
  delegate_->setDraggedRow(drag_->from);
}

void YovoListView::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  // Tabbing into the list reads the row that the arrow keys start from, not just the list.
  const QModelIndex current = currentIndex();
  if (current.isValid() && QAccessible::isActive()) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
  }
}
