#pragma once

#include <QIcon>

class QToolButton;

enum class YovoListIcon { Plus, PlusInCircle, Check, DoubleCheck, StruckCheck, Bin, DragHandle };

// A line icon of the list editor, drawn in code; Qt derives the greyed look of disabled buttons.
QIcon yovoListIcon(YovoListIcon kind);

// An icon-only button whose tooltip is also its accessible name.
QToolButton* yovoIconButton(QWidget* parent, const char* name, const QString& tip,
                            YovoListIcon icon, int iconSize);
