#include "ui/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");

}  // namespace

void restoreWindowPlace(QWidget& window, const QSettings& settings,
                        std::optional<QRect> available) {
  const QRect kept = settings.value(kGeometryKey).toRect();
  if (!available) {
    const QScreen* screen = kept.isValid() ? QGuiApplication::screenAt(kept.center()) : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    available = screen->availableGeometry();
  }
  // The window manager's frame is not known before the window is shown: a tenth of the area is
  // left for it.
  const QSize room = available->size() * 0.9;
  // A screen lower or narrower than the window's minimum (a small screen at a large scale): the
  // minimum yields, and the screens scroll, rather than the title bar and the menu button being
  // out of reach.
  const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
  if (minimum.boundedTo(room) != minimum) window.setMinimumSize(minimum.boundedTo(room));
  QRect place = kept;
  if (!kept.isValid() || !available->contains(kept)) {
    const QSize size = (kept.isValid() ? kept.size() : QSize(1280, 800))
                           .boundedTo(room)
                           .expandedTo(window.minimumSize());
    place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, *available);
  }
  window.setGeometry(place);
  if (settings.value(kMaximizedKey).toBool()) {
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
  }
}

void saveWindowPlace(const QWidget& window, QSettings& settings) {
  const bool maximized = window.isMaximized();
  settings.setValue(kGeometryKey, maximized ? window.normalGeometry() : window.geometry());
  settings.setValue(kMaximizedKey, maximized);
}
