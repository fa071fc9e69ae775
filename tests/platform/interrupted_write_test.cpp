#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "platform/files.h"

// A writer killed at any moment leaves the target completely old or completely new.
TEST(InterruptedWrite, KilledWriterLeavesOldOrNewFile) {
  QTemporaryDir dir;
  const std::string target = dir.filePath("contents.txt").toStdString();
  const std::string oldText(3 << 20, 'o');
  const std::string newText((3 << 20) + 17, 'n');
  // A write syncs to the disk, so how long it takes depends on the disk and its load: the kills
  // land anywhere within a few writes' time.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(files::writeText(target, newText).ok());
  ASSERT_TRUE(files::writeText(target, oldText).ok());
  const auto write = (std::chrono::steady_clock::now() - start) / 2;
  const auto window = std::max<std::int64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(write).count() * 3, 10000);

  std::mt19937 random(12345);
  int sawNew = 0;
  const int trials = 40;
  for (int trial = 0; trial < trials; ++trial) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Writes the two texts by turns until it is killed.
      for (int i = 0;; ++i) files::writeText(target, i % 2 == 0 ? newText : oldText);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    QFile file(QString::fromStdString(target));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    ASSERT_TRUE(text == oldText || text == newText)
        << "trial " << trial << ": " << text.size() << " bytes";
    if (text == newText) ++sawNew;
  }
  // The kills landed at different moments of the work.
  EXPECT_GT(sawNew, 0);
  // What the killed writers left is known for what it is.
  for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
    if (name != "contents.txt") {
      EXPECT_TRUE(files::isTemporaryName(name.toStdString())) << name.toStdString();
    }
  }
}
