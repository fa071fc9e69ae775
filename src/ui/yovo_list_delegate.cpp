/*
 * Paints each list row as a card and hit-tests it in the same geometry. partRect derives every
 * part's rectangle from the item rectangle alone, and both painting and event handling go through
 * it, so what is drawn and what is clicked agree. press_ and hover_ carry state between events:
 * editorEvent records the pressed part, paint reads both fields to draw sunken or hovered buttons,
 * and a release fires a signal only on the part and row that were pressed. The hidden measure_
 * button gives size and look without a widget per row, and updateRow repaints only the rows whose
 * state changed.
 */
#include "ui/yovo_list_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QToolTip>
#include <utility>

#include "ui/editor_style.h"
#include "ui/media_preview.h"
#include "ui/yovo_list_icons.h"
#include "ui/yovo_list_rows.h"

namespace {
// The card's margins and the room between its parts, as the rows have always been laid out.
constexpr int kLeft = 10;
constexpr int kRight = 6;
constexpr int kVertical = 6;
constexpr int kSpacing = 10;
// Side of the warning pixmap, which is also a floor on a row's content height.
constexpr int kWarningSide = 16;
// Room around each card: the rows stand 6 apart, 4 from the top of the list.
constexpr int kAbove = 4;
// An item is rowHeight() + kGap tall and its card starts kAbove into it, so the next card begins
// exactly kGap below this card's bottom.
constexpr int kGap = 6;

// Row and None have no tip; helpEvent takes the empty string as a cue to hide any tip still
// showing.
QString tip(YovoListDelegate::Part part) {
  switch (part) {
    // With the key that does the same for the focused row.
    case YovoListDelegate::Part::AddAfter:
      return "뒤에 추가 (Insert)\n뒤에 붙여넣기 (Ctrl+V), 복제 (Ctrl+D)";
    case YovoListDelegate::Part::Toggle:
      return "선택/해제 (Ctrl+Space)\n선택한 행 복사 (Ctrl+C), 잘라내기 (Ctrl+X)";
    case YovoListDelegate::Part::Move:
      return "이동 (Alt+↑/↓)";
    default:
      return {};
  }
}
}  // namespace

YovoListDelegate::YovoListDelegate(QAbstractItemView* view)
    : QAbstractItemDelegate(view), view_(view) {
  // Parented to the view so it goes with it; it is never shown and serves only for its size hint,
  // style and state.
  measure_ = new QToolButton(view);
  measure_->setObjectName("buttonLook");
  measure_->setIconSize(QSize(16, 16));
  measure_->setAutoRaise(true);
  measure_->setFocusPolicy(Qt::NoFocus);
  measure_->hide();
  addAfterIcon_ = yovoListIcon(YovoListIcon::Plus);
  toggleIcon_ = yovoListIcon(YovoListIcon::Check);
  moveIcon_ = yovoListIcon(YovoListIcon::DragHandle);
  // Fetched once, at kWarningSide pixels, from the view's style.
  warning_ = view->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kWarningSide);
}

// The buttons follow the style's tool button size for a 16-pixel icon, so they change with the
// style rather than being fixed.
QSize YovoListDelegate::buttonSize() const { return measure_->sizeHint(); }

int YovoListDelegate::rowHeight() const {
  // The tallest of a text line, a button and the warning sign; e.g. a 17-pixel font and 22-pixel
  // buttons give 22 + 2·6 = 34.
  const int content =
      std::max({view_->fontMetrics().height(), buttonSize().height(), kWarningSide});
  return content + 2 * kVertical;
}

QSize YovoListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  // As wide as the view makes it; the height leaves the gap to the next row.
  return QSize(1, rowHeight() + kGap);
}

QRect YovoListDelegate::partRect(const QRect& item, Part part) const {
  // The card is inset kAbove on the left, top and right and is rowHeight() tall, whatever the
  // item's height; e.g. an item at (0, 40), 300 wide, gives a card at (4, 44), 292 wide.
  const QRect card(item.left() + kAbove, item.top() + kAbove, item.width() - 2 * kAbove,
                   rowHeight());
  if (part == Part::Row) return card;
  if (part == Part::None) return {};
  const QRect inner = card.adjusted(kLeft, kVertical, -kRight, -kVertical);
  const QSize size = buttonSize();
  // The rightmost button sits flush with the inner right edge, centred vertically in the inner
  // area.
  QRect button(
      QPoint(inner.right() + 1 - size.width(), inner.top() + (inner.height() - size.height()) / 2),
      size);
  // Right to left: the handle, then "선택/해제", then "뒤에 추가".
  const int steps = part == Part::Move ? 0 : part == Part::Toggle ? 1 : 2;
  // Each step moves one button width plus kSpacing to the left; with 22-pixel buttons, Toggle lies
  // 32 and AddAfter 64 left of Move.
  return button.translated(-steps * (size.width() + kSpacing), 0);
}

YovoListDelegate::Part YovoListDelegate::partAt(const QRect& item, QPoint pos) const {
  // The buttons lie inside the card, so they are tested first; a point on the card but outside
  // them is Row, and one in the gap around it is None.
  for (Part part : {Part::AddAfter, Part::Toggle, Part::Move})
    if (partRect(item, part).contains(pos)) return part;
  return partRect(item, Part::Row).contains(pos) ? Part::Row : Part::None;
}

void YovoListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const int row = index.row();
  const QRect card = partRect(option.rect, Part::Row);
  const bool selected = option.state & QStyle::State_Selected;
  const bool focused = option.state & QStyle::State_HasFocus;
  // The card looks pressed only while the pointer is still on it, so moving off a pressed card
  // lightens it again, as with a real button.
  const bool pressed =
      press_.row == row && press_.part == Part::Row && hover_ && card.contains(*hover_);

  // save/restore keeps opacity, pen, brush and font from leaking into the next item's painting.
  painter->save();
  if (row == draggedRow_) painter->setOpacity(0.35);
  painter->setRenderHint(QPainter::Antialiasing);
  // A raised card: a soft shadow below, amber while selected.
  const QRectF shape = QRectF(card).adjusted(2, 1, -2, -3);
  painter->setPen(Qt::NoPen);
  painter->setBrush(QColor(0, 0, 0, 45));
  painter->drawRoundedRect(shape.translated(0, 2), 6, 6);
  QColor fill = selected ? editor_colors::kSelectedRow : QColor(Qt::white);
  if (pressed) fill = fill.darker(108);
  painter->setBrush(fill);
  painter->setPen(focused ? QPen(option.palette.color(QPalette::Highlight), 2)
                          : QPen(QColor(0, 0, 0, 30)));
  painter->drawRoundedRect(shape, 6, 6);

  const QRect inner = card.adjusted(kLeft, kVertical, -kRight, -kVertical);
  const QFontMetrics metrics(option.font);
  // Wide enough for the largest number, so that the labels of all rows line up.
  const int rows = index.model()->rowCount();
  // At least three digits wide: with 42 rows the width of "000" is used, and with 1500 rows that
  // of "1500".
  const int numberWidth =
      std::max(metrics.horizontalAdvance("000"), metrics.horizontalAdvance(QString::number(rows)));
  painter->setFont(option.font);
  painter->setPen(option.palette.color(QPalette::WindowText));
  // Row numbers are shown from 1, right-aligned in their column.
  painter->drawText(QRect(inner.left(), inner.top(), numberWidth, inner.height()),
                    Qt::AlignRight | Qt::AlignVCenter, QString::number(row + 1));

  int left = inner.left() + numberWidth + kSpacing;
  const bool missing = index.data(YovoListRows::MissingRole).toBool();
  if (missing) {
    painter->drawPixmap(
        QRect(left, inner.top() + (inner.height() - kWarningSide) / 2, kWarningSide, kWarningSide),
        warning_);
    // The warning sign and its spacing push the label to the right.
    left += kWarningSide + kSpacing;
  }
  const QRect label(left, inner.top(),
                    partRect(option.rect, Part::AddAfter).left() - kSpacing - left, inner.height());
  // The red pen is set after the number is drawn, so only the label turns red.
  if (missing) painter->setPen(editor_colors::kMissing);
  painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                    metrics.elidedText(index.data().toString(), Qt::ElideRight, label.width()));

  // The buttons look like the tool buttons of the toolbar, hover and press included.
  const std::pair<Part, const QIcon*> buttons[] = {
      {Part::AddAfter, &addAfterIcon_}, {Part::Toggle, &toggleIcon_}, {Part::Move, &moveIcon_}};
  // Each button is drawn by the style's own tool button control, set up from measure_ so that its
  // palette, font and auto-raise look match a real tool button.
  for (const auto& [part, icon] : buttons) {
    QStyleOptionToolButton button;
    button.initFrom(measure_);
    button.rect = partRect(option.rect, part);
    button.icon = *icon;
    button.iconSize = measure_->iconSize();
    button.toolButtonStyle = Qt::ToolButtonIconOnly;
    button.subControls = QStyle::SC_ToolButton;
    button.activeSubControls = QStyle::SC_None;
    button.features = QStyleOptionToolButton::None;
    button.arrowType = Qt::NoArrow;
    button.state |= QStyle::State_AutoRaise;
    const bool hovered = hover_ && button.rect.contains(*hover_);
    if (hovered) button.state |= QStyle::State_MouseOver;
    // Sunken only while the pointer is over the very button pressed on this row, so moving off a
    // pressed button raises it again.
    const bool down = hovered && press_.row == row && press_.part == part;
    button.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    measure_->style()->drawComplexControl(QStyle::CC_ToolButton, &button, painter, measure_);
  }
  painter->restore();
}

bool YovoListDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
  const int row = index.row();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      const QPoint pos = mouse->position().toPoint();
      // A double click is recorded like a press; the row is repainted to show the pressed look at
      // once.
      press_ = {row, partAt(option.rect, pos)};
      updateRow(row);
      // The handle reports its press at once, not on release, so that a drag can begin while the
      // button is held.
      if (press_.part == Part::Move) emit handlePressed(row, pos);
      // A press on the card makes its row the current one, as in any list; the buttons and the
      // gaps between the cards leave it.
      return press_.part != Part::Row;
    }
    case QEvent::MouseMove: {
      // A held button keeps the view from following the pointer with its current row.
      auto* mouse = static_cast<QMouseEvent*>(event);
      return (mouse->buttons() & Qt::LeftButton) && press_.row >= 0 && press_.part != Part::Row;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      // press_ is cleared before any signal, so slots that repaint or change the model see no
      // pending press.
      const Press press = std::exchange(press_, {});
      // The pressed row is repainted to drop its sunken look, even when the release comes on
      // another row.
      updateRow(press.row);
      // Like a button: the release has to come on the part that was pressed.
      if (press.row != row || partAt(option.rect, mouse->position().toPoint()) != press.part)
        return press.part != Part::Row;
      switch (press.part) {
        case Part::Row:
          emit rowClicked(row);
          break;
        case Part::AddAfter:
          emit addAfterClicked(row);
          break;
        case Part::Toggle:
          emit toggleClicked(row);
          break;
        // The handle does its work through handlePressed, so its release emits nothing.
        case Part::Move:
        case Part::None:
          break;
      }
      return true;
    }
    default:
      return false;
  }
}

bool YovoListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
  // Help events other than tooltips go to the base class.
  if (event->type() != QEvent::ToolTip)
    return QAbstractItemDelegate::helpEvent(event, view, option, index);
  const Part part = partAt(option.rect, event->pos());
  // The tip is tied to this rectangle, so Qt hides it once the pointer leaves the part.
  const QRect area = partRect(option.rect, part);
  if (part == Part::Row) {
    // The card of a file name shows the file: missing, its thumbnail, or its name and size.
    const auto* rows = qobject_cast<const YovoListRows*>(index.model());
    // Any other model gives null and no preview; when showHelp shows nothing, the code falls
    // through to the tip, which is empty for Row.
    if (rows && MediaPreview::showHelp(view->viewport(), rows->media(index.row()),
                                       event->globalPos(), area))
      return true;
  }
  if (tip(part).isEmpty()) {
    // Returning true hides any tip left from another part, and the model's own tooltip is not
    // shown.
    QToolTip::hideText();
    return true;
  }
  QToolTip::showText(event->globalPos(), tip(part), view->viewport(), area);
  return true;
}

void YovoListDelegate::setHover(std::optional<QPoint> pos) {
  // The pointer has not moved, so there is nothing to repaint.
  if (pos == hover_) return;
  // Maps a viewport point to its row; no point, or a point off the rows, gives -1.
  auto rowAt = [this](std::optional<QPoint> at) { return at ? view_->indexAt(*at).row() : -1; };
  const int before = rowAt(hover_);
  hover_ = pos;
  const int after = rowAt(hover_);
  updateRow(before);
  // The row left and the row entered are both repainted, and the same row only once.
  if (after != before) updateRow(after);
}

void YovoListDelegate::clearPress() {
  // exchange both clears the press and gives its row, which is repainted to drop its sunken look.
  const int row = std::exchange(press_, {}).row;
  updateRow(row);
}

void YovoListDelegate::updateRow(int row) const {
  // Rows out of range, including -1 from no press or no hover, and a view with no model are
  // ignored.
  if (row < 0 || view_->model() == nullptr || row >= view_->model()->rowCount()) return;
  // Only that item's rectangle is repainted, not the whole viewport.
  view_->viewport()->update(view_->visualRect(view_->model()->index(row, 0)));
}
