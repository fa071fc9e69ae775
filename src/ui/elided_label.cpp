/*
 * Keeps the full text apart from the shown one, and elides it again whenever the text or the width
 * changes.
 */
#include "ui/elided_label.h"

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  // With the Ignored horizontal policy, the layout disregards the text's width hint, so a long
  // text never widens the layout.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text, const QString& whole) {
  fullText_ = text;
  setToolTip(whole.isEmpty() ? text : whole);
  elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  elide();
}

void ElidedLabel::elide() {
  // Always elides from fullText_, never from the shown text, so widening the label brings back
  // what was cut.
  setText(fontMetrics().elidedText(fullText_, Qt::ElideMiddle, contentsRect().width()));
}
