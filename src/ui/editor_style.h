#pragma once

#include <QColor>
#include <QString>

// The editor's looks for everything inside its window (src/ui/editor.qss): the brand colour, the
// focus ring, the cards, the switch, the fields, the dialogs' scrim, the menu.
QString editorStyleSheet();

// The colours of what the editor paints itself, in step with the style sheet.
namespace editor_colors {
// Files that the device cannot use: red text on a pale red ground.
inline const QColor kMissing{0xc6, 0x28, 0x28};
// A selected row of a list: amber.
inline const QColor kSelectedRow{0xff, 0xd5, 0x4f};
// The row buttons' line icons.
inline const QColor kIconInk{0x42, 0x42, 0x42};
}  // namespace editor_colors
