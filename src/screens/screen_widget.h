#pragma once

#include <QWidget>

#include "main_state.h"

// A screen of the main window for one class of state. The window keeps a screen while the
// published states keep their class and calls rebuild() for each of them, so focus, scroll
// position and list selections survive an edit; a state of another class gets a new screen.
class ScreenWidget : public QWidget {
 public:
  using QWidget::QWidget;
  // Shows `state`: called once right after construction and for every later state of the class.
  virtual void rebuild(const StatePtr& state) = 0;
};
