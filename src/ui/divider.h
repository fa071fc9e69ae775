#pragma once

#include <QFrame>

// The thin horizontal line between the parts of a screen or dialog.
inline QFrame* divider(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}
