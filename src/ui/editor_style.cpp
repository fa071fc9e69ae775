#include "ui/editor_style.h"

#include <QFile>

// Reads the style sheet resource on the first call and keeps it; if the resource cannot be opened,
// every call answers an empty string.
QString editorStyleSheet() {
  static const QString sheet = [] {
    QFile file(":/style/editor.qss");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }();
  return sheet;
}
