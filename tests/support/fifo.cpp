#include "support/fifo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <future>
#include <thread>

bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }

void withoutWaitingOn(const QString& fifo, const std::function<void()>& work) {
  std::promise<void> done;
  std::thread watchdog([&, finished = done.get_future()] {
    if (finished.wait_for(std::chrono::seconds(30)) == std::future_status::ready) return;
    ADD_FAILURE() << "waited for a writer of " << fifo.toStdString();
    // Again for each later wait. A reader that waits in open() counts as one already, so this
    // open does not wait.
    do {
      const int writer = ::open(QFile::encodeName(fifo), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    } while (finished.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
  });
  work();
  done.set_value();
  watchdog.join();
}
