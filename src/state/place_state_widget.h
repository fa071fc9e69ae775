#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class PlaceStateCubit;
class QLabel;
class QPushButton;

// One place: its six fields and the switch and card of its destination page.
class PlaceStateWidget final : public FormScreen {
 public:
  PlaceStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  void switchDest(bool on);

  std::shared_ptr<PlaceStateCubit> cubit_;
  QLabel* destStatus_;
  QPushButton* destSwitch_;
  QPushButton* destCard_;
};
