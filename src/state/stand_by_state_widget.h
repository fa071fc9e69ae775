#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class StandByStateCubit;

// The standby part: the movies played while the device waits.
class StandByStateWidget final : public FormScreen {
 public:
  StandByStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<StandByStateCubit> cubit_;
  YovoListWidget* movieList_;
};
