#include "my_app.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include "main_widget.h"
#include "platform/desktop.h"

int runMyApp(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("contents-editor");
  QApplication::setApplicationVersion(QString::fromStdString(desktop::appVersion()));
  // The toolkit's own texts are English; ours are Korean.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

  QString file;
  for (const QString& arg : QApplication::arguments().mid(1)) {
    if (!arg.startsWith('-')) file = arg;
  }

  MainWidget window;
  QObject::connect(&window, &MainWidget::exitApproved, &app, [] { QApplication::exit(0); });
  window.resize(1280, 800);
  window.show();
  if (!file.isEmpty()) {
    const std::string path = QFileInfo(file).absoluteFilePath().toStdString();
    QTimer::singleShot(0, &window, [&window, path] { window.mainCubit().openFile(path); });
  }
  return app.exec();
}
