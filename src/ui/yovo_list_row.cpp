/*
 * Builds one row of the list editor as a real widget: a checkable button whose number, label,
 * warning icon and three tool buttons sit in a horizontal layout, with the card itself painted in
 * paintEvent. setItem fills in the number, label and checked state; setMedia marks a missing file
 * and attaches the hover preview. The margins, spacing and card shape use the same numbers that
 * YovoListDelegate paints with.
 */
#include "ui/yovo_list_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include "ui/media_preview.h"
#include "ui/yovo_list_icons.h"

YovoListRow::YovoListRow(QWidget* parent) : QAbstractButton(parent) {
  // Checkable so that the checked state can show selection; a click leaves that state as it is,
  // since nextCheckState does nothing.
  setCheckable(true);
  // The row keeps its size-hint height however tall the list is.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  number_ = new QLabel(this);
  number_->setObjectName("number");
  number_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // At least three digits wide, so that the labels of rows up to 999 line up.
  number_->setMinimumWidth(number_->fontMetrics().horizontalAdvance("000"));
  label_ = new QLabel(this);
  label_->setObjectName("label");
  label_->setTextFormat(Qt::PlainText);
  // A long label is cut at the buttons instead of widening the list.
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  missingIcon_ = new QLabel(this);
  missingIcon_->setObjectName("missingIcon");
  missingIcon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
  // Stays hidden until setMedia reports a missing file.
  missingIcon_->hide();

  addAfter_ = yovoIconButton(this, "addAfter", "뒤에 추가", YovoListIcon::Plus, 16);
  toggle_ = yovoIconButton(this, "toggle", "선택/해제", YovoListIcon::Check, 16);
  move_ = yovoIconButton(this, "move", "이동", YovoListIcon::DragHandle, 16);
  move_->setCursor(Qt::OpenHandCursor);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 6, 6, 6);
  layout->setSpacing(10);
  layout->addWidget(number_);
  layout->addWidget(missingIcon_);
  layout->addWidget(label_, 1);
  layout->addWidget(addAfter_);
  layout->addWidget(toggle_);
  layout->addWidget(move_);
}

void YovoListRow::setItem(int index, const QString& label, bool selected) {
  index_ = index;
  number_->setText(QString::number(index + 1));
  label_->setText(label);
  setAccessibleName(label);
  setChecked(selected);
}

void YovoListRow::setMedia(const MediaFile& file) {
  // The preview is attached on every call, even when the missing state does not change.
  MediaPreview::attach(this, file);
  const bool missing = file.missing();
  setAccessibleDescription(missing ? file.missingText() : QString());
  // When the icon already matches the missing state, the style sheet is left untouched rather than
  // reset on each call.
  if (missingIcon_->isHidden() == !missing) return;
  missingIcon_->setVisible(missing);
  // A style sheet, because the screens' own style sheets outrank a palette.
  label_->setStyleSheet(missing ? "color: #c62828;" : "");
}

bool YovoListRow::isMarkedMissing() const { return !missingIcon_->isHidden(); }

void YovoListRow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The card is inset from the widget, and its shadow is the same shape drawn 2 pixels lower.
  const QRectF card = QRectF(rect()).adjusted(2, 1, -2, -3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawRoundedRect(card.translated(0, 2), 6, 6);
  QColor fill = isChecked() ? QColor(0xFF, 0xD5, 0x4F) : QColor(Qt::white);
  // The card darkens while the mouse is held down on it.
  if (isDown()) fill = fill.darker(108);
  p.setBrush(fill);
  p.setPen(hasFocus() ? QPen(palette().color(QPalette::Highlight), 2) : QPen(QColor(0, 0, 0, 30)));
  p.drawRoundedRect(card, 6, 6);
}
