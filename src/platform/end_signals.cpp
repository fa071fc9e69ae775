/*
 * On Unix, turns SIGTERM, SIGINT and SIGHUP into a Qt signal: the handler writes the number as one
 * byte into a socket pair, and a notifier on the other end reads it in the event loop and emits
 * received. Elsewhere nothing is installed.
 */
#include "platform/end_signals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace {

// A signal handler may only write to a file descriptor; the event loop reads the other end.
int pipeEnds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int signalNumber) {
  const unsigned char number = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] const auto written = ::write(pipeEnds[0], &number, 1);
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
  // If the pair cannot be made, no handler is installed and notifier_ stays null, which tells the
  // destructor there is nothing to undo.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    unsigned char number = 0;
    if (::read(pipeEnds[1], &number, 1) == 1) emit received(number);
  });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signalNumber : kSignals) sigaction(signalNumber, &action, nullptr);
}

EndSignals::~EndSignals() {
  if (notifier_ == nullptr) return;
  for (const int signalNumber : kSignals) std::signal(signalNumber, SIG_DFL);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

#else

EndSignals::EndSignals(QObject* parent) : QObject(parent) {}
EndSignals::~EndSignals() = default;

#endif
