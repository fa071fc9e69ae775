#include "my_app.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QSessionManager>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include "main_widget.h"
#include "platform/desktop.h"
#include "ui/window_place.h"

std::unique_ptr<QTranslator> koreanToolkitTexts() {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::Korean, QLocale::SouthKorea), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  return translator;
}

void useLightScheme() {
  // Qt derives a whole palette, dark text on light grounds, from the one light button colour.
  QApplication::setPalette(QPalette(QColor(0xEF, 0xEF, 0xEF)));
}

void useDesktopFontForLatinText() {
  QFont font = QApplication::font();
  font.setFamilies({QFontInfo(font).family()});
  QApplication::setFont(font);
}

int runMyApp(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("contents-editor");
  // The desktop shows this name (window list, title bar); the program's name stays the command's.
  QApplication::setApplicationDisplayName("컨텐츠 편집기");
  QApplication::setApplicationVersion(QString::fromStdString(desktop::appVersion()));
  QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
  const auto toolkitTexts = koreanToolkitTexts();
  if (toolkitTexts) QApplication::installTranslator(toolkitTexts.get());
  QApplication::setWindowIcon(QIcon(":/icons/contents-editor.png"));
  useLightScheme();
  useDesktopFontForLatinText();

  QString file;
  for (const QString& arg : QApplication::arguments().mid(1)) {
    if (!arg.startsWith('-')) file = arg;
  }

  MainWidget window;
  QObject::connect(&window, &MainWidget::exitApproved, &app, [] { QApplication::exit(0); });
  window.enableRecovery(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        "/recovery");
  window.endOnSignals();
  // A logout asks first, where the session allows it; where not, the work goes into the copy.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager& session) {
                     if (!session.allowsInteraction()) {
                       window.keepWork();
                     } else if (!window.approveEnd()) {
                       session.cancel();
                     } else {
                       // As after "종료": nothing is left to keep.
                       QTimer::singleShot(0, &window, [] { QApplication::exit(0); });
                     }
                     session.release();
                   });
  QSettings settings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
  restoreWindowPlace(window, settings);
  window.show();
  const std::string path = file.isEmpty() ? "" : QFileInfo(file).absoluteFilePath().toStdString();
  QTimer::singleShot(0, &window, [&window, path] {
    // Restored work comes first; the file asked for would only replace it.
    if (window.offerRecovery() || path.empty()) return;
    window.mainCubit().openFile(path);
  });
  const int exitCode = app.exec();
  saveWindowPlace(window, settings);
  return exitCode;
}
