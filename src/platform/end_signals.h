#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the requests to end that arrive as signals (SIGTERM from a logout or `kill`, SIGINT,
// SIGHUP) into a Qt signal on the user interface thread, where the work can still be kept.
// One instance at a time; the handlers stay installed until it is destroyed.
class EndSignals : public QObject {
  Q_OBJECT

 public:
  explicit EndSignals(QObject* parent = nullptr);
  ~EndSignals() override;

 signals:
  void received(int signalNumber);

 private:
  QSocketNotifier* notifier_ = nullptr;
};
