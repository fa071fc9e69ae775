#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// One main for every test binary: widgets need a QApplication, and test discovery runs the
// binary without the test environment, so the headless platform is chosen here.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setApplicationName("contents-editor-tests");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
