#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

class YovoListWidget;

// Drives the rows of a list editor as a user does. The rows are painted by the view's delegate,
// so clicks and drags go to the view's viewport at the places where a row and its buttons are
// drawn; a row is scrolled into view before it is touched.
namespace yovo_list {

enum class RowPart { Label, AddAfter, Toggle, Move };

// "addAfter", "toggle" or "move", as the buttons are named in the tests.
RowPart buttonNamed(const QString& name);

// Where `part` of row `row` is drawn, in viewport coordinates, after scrolling it into view.
QPoint where(YovoListWidget* list, int row, RowPart part);
void click(YovoListWidget* list, int row, RowPart part = RowPart::Label);

// A point where a dragged row would be dropped at position `to` (0 to the number of rows),
// scrolled into view.
QPoint dropPoint(YovoListWidget* list, int to);
// Presses row `from`'s handle, moves the pointer to `target` (viewport coordinates) and lets go.
void drag(YovoListWidget* list, int from, QPoint target);
void drag(YovoListWidget* list, int from, int to);

QStringList labels(YovoListWidget* list);
// The rows shown highlighted, ascending.
std::vector<int> highlighted(YovoListWidget* list);
bool markedMissing(YovoListWidget* list, int row);
// What the delegate draws for a row: its texts in order (the number, then the label), their
// colours, and how many pixmaps (the buttons' icons and a warning sign).
struct PaintedRow {
  QStringList texts;
  std::vector<QColor> colors;
  int pixmaps = 0;
};
PaintedRow painted(YovoListWidget* list, int row);
// Rests the pointer on the row's label until its hover help shows.
void hover(YovoListWidget* list, int row, RowPart part = RowPart::Label);

}  // namespace yovo_list
