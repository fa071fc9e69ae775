#pragma once

#include "screens/screen_widget.h"

class QLabel;

// The status screens: a short text, and for work in progress a spinning busy indicator.
class StatusStateWidget : public ScreenWidget {
 public:
  StatusStateWidget(bool busy, QWidget* parent = nullptr);

 protected:
  void setText(const QString& text);

 private:
  QLabel* text_;
};

class InitStateWidget final : public StatusStateWidget {
 public:
  explicit InitStateWidget(QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;
};

class ClearingStateWidget final : public StatusStateWidget {
 public:
  explicit ClearingStateWidget(QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;
};

class LoadingStateWidget final : public StatusStateWidget {
 public:
  explicit LoadingStateWidget(QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;
};

class SavingStateWidget final : public StatusStateWidget {
 public:
  explicit SavingStateWidget(QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;
};
