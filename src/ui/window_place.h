#pragma once

#include <QRect>
#include <optional>

class QSettings;
class QWidget;

// Gives `window`, before it is first shown, the size, place and maximised state that
// saveWindowPlace() kept in `settings`, within `available` (a screen's available area; by
// default that of the screen under the kept place, or the primary screen). A kept place that no
// longer lies within the area, or none at all (1280×800 then), is shrunk to fit and centred.
void restoreWindowPlace(QWidget& window, const QSettings& settings,
                        std::optional<QRect> available = std::nullopt);
// Keeps the window's size, place (as it is when not maximised) and maximised state.
void saveWindowPlace(const QWidget& window, QSettings& settings);
