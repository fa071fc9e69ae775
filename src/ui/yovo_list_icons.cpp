/*
 * Draws the list editor's line icons in code: each kind is traced on a 24-unit grid with a
 * round-capped pen 2 units wide, scaled onto a 64-pixel transparent pixmap and wrapped in a QIcon.
 * draw() sets neither pen nor scale, so it relies on yovoListIcon to prepare the painter.
 * yovoIconButton builds an auto-raise tool button around one of these icons.
 */
#include "ui/yovo_list_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "ui/editor_style.h"

namespace {
// Drawn large on a 24-unit grid so that Qt only ever scales the pixmap down.
constexpr int kPixels = 64;
// 64 / 24 ≈ 2.67 pixels per grid unit, so the 2-unit pen is about 5.3 pixels wide before Qt scales
// the pixmap down.
constexpr qreal kGrid = 24;

// dx shifts the whole tick sideways; DoubleCheck draws two ticks 6 units apart, at -2.5 and +3.5.
void drawCheck(QPainter& p, qreal dx) {
  const QPointF check[] = {{4 + dx, 12.5}, {8.5 + dx, 17}, {18 + dx, 7}};
  p.drawPolyline(check, 3);
}

void draw(QPainter& p, YovoListIcon kind) {
  switch (kind) {
    case YovoListIcon::Plus:
      p.drawLine(QPointF(12, 5), QPointF(12, 19));
      p.drawLine(QPointF(5, 12), QPointF(19, 12));
      break;
    case YovoListIcon::PlusInCircle:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(12, 8), QPointF(12, 16));
      p.drawLine(QPointF(8, 12), QPointF(16, 12));
      break;
    case YovoListIcon::Check:
      drawCheck(p, 0);
      break;
    case YovoListIcon::DoubleCheck:
      drawCheck(p, -2.5);
      drawCheck(p, 3.5);
      break;
    case YovoListIcon::StruckCheck:
      drawCheck(p, 0);
      // A diagonal from corner to corner of the 4–20 area strikes through the tick.
      p.drawLine(QPointF(4, 4), QPointF(20, 20));
      break;
    case YovoListIcon::Bin: {
      p.drawLine(QPointF(4.5, 7), QPointF(19.5, 7));
      const QPointF handle[] = {{9.5, 7}, {9.5, 4.5}, {14.5, 4.5}, {14.5, 7}};
      p.drawPolyline(handle, 4);
      const QPointF body[] = {{6.5, 7}, {7.5, 20}, {16.5, 20}, {17.5, 7}};
      p.drawPolyline(body, 4);
      p.drawLine(QPointF(10, 10.5), QPointF(10, 16.5));
      p.drawLine(QPointF(14, 10.5), QPointF(14, 16.5));
      break;
    }
    case YovoListIcon::DragHandle:
      // Three bars, 4 units apart, centred on the grid.
      for (qreal y : {8.0, 12.0, 16.0}) p.drawLine(QPointF(5, y), QPointF(19, y));
      break;
  }
}
}  // namespace

QIcon yovoListIcon(YovoListIcon kind) {
  QPixmap pixmap(kPixels, kPixels);
  // A transparent fill leaves only the strokes visible.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kPixels / kGrid, kPixels / kGrid);
  p.setPen(QPen(editor_colors::kIconInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw(p, kind);
  // The painter is ended before the pixmap is wrapped in the icon, so all drawing is finished
  // first.
  p.end();
  return QIcon(pixmap);
}

QToolButton* yovoIconButton(QWidget* parent, const char* name, const QString& tip,
                            YovoListIcon icon, int iconSize) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  // With no text on an icon-only button, the tooltip serves as its accessible name.
  button->setAccessibleName(tip);
  button->setIcon(yovoListIcon(icon));
  button->setIconSize(QSize(iconSize, iconSize));
  button->setAutoRaise(true);
  return button;
}
