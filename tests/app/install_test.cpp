#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

// `cmake --install` of this build puts the program, its desktop entry and both icons in place.
TEST(Install, PutsProgramDesktopEntryAndIcons) {
  QTemporaryDir prefix;
  QProcess install;
  install.start(CMAKE_COMMAND_FOR_TESTS,
                {"--install", BUILD_DIR_FOR_TESTS, "--prefix", prefix.path()});
  ASSERT_TRUE(install.waitForFinished(120000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

  for (const char* file :
       {"bin/contents-editor", "share/icons/hicolor/scalable/apps/contents-editor.svg",
        "share/icons/hicolor/256x256/apps/contents-editor.png"}) {
    EXPECT_TRUE(QFile::exists(prefix.filePath(file))) << file;
  }
  QFile desktop(prefix.filePath("share/applications/contents-editor.desktop"));
  ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
  const QByteArray entry = desktop.readAll();
  for (const char* line :
       {"Exec=contents-editor %f\n", "Icon=contents-editor\n", "Type=Application\n"}) {
    EXPECT_TRUE(entry.contains(line)) << line;
  }
}

// The window takes its icon from the resources linked into the program.
TEST(Install, IconIsAResource) {
  const QImage icon(":/icons/contents-editor.png");
  EXPECT_EQ(icon.size(), QSize(256, 256));
}
