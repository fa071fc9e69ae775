#pragma once

#include "screens/screen_widget.h"

class QLabel;

// The status screens: a short text, and for work in progress a spinning busy indicator.
class StatusScreen final : public ScreenWidget {
 public:
  using Text = QString (*)(const MainState& state);
  StatusScreen(bool busy, Text text, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  Text text_;
  QLabel* label_;
};

// The status screen of `state`; nullptr for a state that is no status (an editing screen).
StatusScreen* makeStatusScreen(const MainState& state, QWidget* parent);
