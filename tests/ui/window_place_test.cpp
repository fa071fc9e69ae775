#include "ui/window_place.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <optional>

namespace {

// Settings of their own in a temporary file, never the user's.
class WindowPlaceTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QSettings settings{dir.filePath("window.conf"), QSettings::IniFormat};
};

TEST_F(WindowPlaceTest, TheFirstWindowFitsTheAvailableArea) {
  struct Case {
    QRect available;
    QRect expected;
  };
  const Case cases[] = {
      // Room to spare: 1280×800, centred.
      {{0, 0, 1920, 1050}, {320, 125, 1280, 800}},
      // A second screen beside the first.
      {{1920, 0, 1920, 1080}, {2240, 140, 1280, 800}},
      // Smaller screens, a panel at the top of one: nine tenths of the area, centred.
      {{0, 0, 1366, 768}, {69, 39, 1229, 691}},
      {{0, 24, 1024, 576}, {51, 53, 922, 518}},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setMinimumSize(500, 400);
    restoreWindowPlace(window, settings, c.available);
    EXPECT_EQ(window.geometry(), c.expected) << c.available.width();
    EXPECT_TRUE(c.available.contains(window.geometry()));
    EXPECT_FALSE(window.isMaximized());
  }
  // Never below the window's own minimum where the screen holds it; where it does not, the
  // minimum yields to the screen (1024×600 at scale 1.5 is 683×400).
  QWidget window;
  window.setMinimumSize(560, 480);
  restoreWindowPlace(window, settings, QRect(0, 0, 1024, 600));
  EXPECT_EQ(window.size(), QSize(922, 540));
  EXPECT_EQ(window.minimumSize(), QSize(560, 480));
  restoreWindowPlace(window, settings, QRect(0, 0, 683, 400));
  EXPECT_EQ(window.size(), QSize(615, 360));
  EXPECT_EQ(window.minimumSize(), QSize(560, 360));
}

TEST_F(WindowPlaceTest, TheKeptPlaceComesBackWithinTheScreenThatIsThere) {
  struct Case {
    QRect kept;
    bool maximized;
    QRect available;
    QRect expected;
  };
  const Case cases[] = {
      // The same screen: as it was.
      {{100, 60, 1000, 700}, false, {0, 0, 1920, 1080}, {100, 60, 1000, 700}},
      {{100, 60, 1000, 700}, true, {0, 0, 1920, 1080}, {100, 60, 1000, 700}},
      // Kept on a larger screen, or on one that is gone: shrunk into this one and centred.
      {{1500, 700, 1800, 1000}, false, {0, 0, 1024, 600}, {51, 30, 922, 540}},
      {{2500, 100, 800, 600}, true, {0, 0, 1920, 1080}, {560, 240, 800, 600}},
  };
  for (const Case& c : cases) {
    {
      QWidget kept;
      kept.setGeometry(c.kept);
      if (c.maximized) kept.setWindowState(Qt::WindowMaximized);
      saveWindowPlace(kept, settings);
    }
    QWidget window;
    restoreWindowPlace(window, settings, c.available);
    EXPECT_EQ(c.maximized ? window.normalGeometry() : window.geometry(), c.expected) << c.kept.x();
    EXPECT_EQ(window.isMaximized(), c.maximized) << c.kept.x();
  }
}

}  // namespace
