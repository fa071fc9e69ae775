#pragma once

#include <QString>
#include <functional>

// A FIFO named `path`, made for a test; false when it cannot be made.
bool makeFifo(const QString& path);

// Runs `work`, which may read the FIFO `fifo`, and fails the test when it waits there for a
// writer: after half a minute writers come and go, which ends each wait, so a test of a reader
// that waits fails instead of hanging.
void withoutWaitingOn(const QString& fifo, const std::function<void()>& work);
