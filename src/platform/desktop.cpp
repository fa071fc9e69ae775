/*
 * Desktop services on Qt: the build's version and download address, where a non-blank settings
 * value wins, and opening addresses or files through the system's handlers.
 */
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace desktop {

std::string appVersion() { return CONTENTS_EDITOR_VERSION; }

std::string downloadUrl() {
  // A value of only spaces counts as none, since it is trimmed before the check.
  const QString configured = QSettings().value(QStringLiteral("downloadUrl")).toString().trimmed();
  return configured.isEmpty() ? std::string(CONTENTS_EDITOR_DOWNLOAD_URL)
                              : configured.toStdString();
}

void openUrl(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void openFile(const std::string& fullPath) {
  if (fullPath.empty()) return;
  const QString path = QString::fromStdString(fullPath);
#ifdef _WIN32
  QProcess::startDetached(QStringLiteral("explorer"), {path});
#else
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

}  // namespace desktop
